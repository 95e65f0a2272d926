#!/usr/bin/env python3
"""halvard's choices for the player's machine against a second implementation
of their rules: the renderer, the hardware scan with its device class and
texture budgets, and the hardware profile.

Each seed draws a machine (a tree of /proc, /etc, /usr/lib and /sys files and
the figures that are no files, handed to halvard as PS2_RUNNER_TEST_MACHINE;
Vulkan present or not; OpenGL present or not), a renderer wish (variable and
display settings file), the settings that make a GPU renderer on the CPU worth
keeping, the profile switch and the worker threads. The model below, written
from the rules and not from halvard's code, gives the exit status and the
lines halvard must print about them; a difference prints the seed.

  hw_model.py --halvard PATH --fixtures DIR --work DIR --seeds FIRST:COUNT

TVK_HW_MODEL_SEEDS=FIRST:COUNT replaces --seeds. Standard library only.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import struct
import subprocess
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

LAVAPIPE_ICD = "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json"
OPENGL_REFUSAL = ("window: OpenGL support is either not configured in SDL or not available in current SDL video "
                  "driver (dummy) or platform")
U64 = (1 << 64) - 1
# Lines about the machine and the renderer; the rest of the run is not judged here.
PREFIXES = ("runner: renderer ", "runner: GPU renderer unavailable", "runner: vulkan ", "runner: opengl ", "runner: vulkan: ", "runner: opengl: ",
            "runner: direct3d11: ", "runner: unknown PS2_RUNNER_RENDERER", "runner: hardware scan ",
            "runner: hardware profile ", "runner: one CPU thread only", "runner: textures exported",
            "runner: PS2_RUNNER_TEXTURE_", "runner: HD textures", "runner: test machine")

OS_NAMES = ["unknown", "Windows", "Linux", "SteamOS", "Android"]
CLASS_NAMES = ["limited", "low-end PC", "mid-range PC", "high-end PC", "Steam Deck", "Android"]
KIND_NAMES = ["unknown", "software", "integrated", "discrete"]
VENDORS = {0x1002: "AMD", 0x1022: "AMD", 0x1010: "Imagination", 0x106B: "Apple", 0x10DE: "NVIDIA", 0x13B5: "ARM",
           0x1414: "Microsoft (software)", 0x5143: "Qualcomm", 0x8086: "Intel", 0x10005: "Mesa (software)"}


# ---------------------------------------------------------------- drawing

def near(rng, marks):
    """A MiB figure at or next to one of the thresholds, or anywhere."""
    if rng.random() < 0.8:
        return max(0, rng.choice(marks) + rng.choice([-1, 0, 0, 1]))
    return rng.randrange(0, 70000)


def draw(seed):
    rng = random.Random(seed)
    m = {}
    m["vulkan"] = rng.random() < 0.6
    m["opengl"] = rng.random() < 0.4
    m["env_renderer"] = rng.choice([None, None, None, "", "auto", "vulkan", "opengl", "direct3d11", "cpu", "none",
                                    "CPU", "Vulkan", "metal"])
    # Display settings file: missing, absent or lines in order; a refused line stops the reading.
    m["display"] = rng.choice(["unset", "missing", "file", "file", "file"])
    lines = ["vsync = 0"]
    if rng.random() < 0.7:
        lines.append("renderer = " + rng.choice(["auto", "vulkan", "opengl", "direct3d11", "cpu"]))
    if rng.random() < 0.5:
        lines.append("internal_scale = " + rng.choice(["auto", "off", "1", "2", "4"]))
    rng.shuffle(lines)
    if rng.random() < 0.2:
        lines.insert(rng.randrange(len(lines) + 1), rng.choice(["renderer = metal", "Renderer = cpu", "scale = 2"]))
    m["display_lines"] = lines
    m["scale"] = rng.choice([None] * 5 + ["", "1", "2", "4", "9", "0", "-1", "abc", "2x", "99999999999999999999"])
    m["export"] = rng.choice([None] * 4 + ["folder", "missing"])
    m["upscale"] = rng.choice([None] * 4 + ["4", "2,digital", "9", "4,", "4x", "8,standard", "3,Digital"])
    m["profile"] = rng.choice([None, None, None, "off", "OFF", ""])
    m["threads_env"] = rng.choice([None, "1", "1", "0"])

    # The machine.
    tu = rng.choice([1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 64])
    m["threads_usable"] = tu
    m["threads_logical"] = rng.choice([tu, tu, tu, tu + rng.randrange(0, 9), max(1, tu - 1)])
    m["sdl_ram"] = rng.randrange(1, 70000)
    ram_marks = [4000, 12000, 15000, 1024, 256, 1280, 2048, 16384]
    mem = []
    if rng.random() < 0.85:
        total = near(rng, ram_marks)
        kb = total * 1024 + rng.choice([0, 0, 1023, -1, 5])
        mem.append(("MemTotal", rng.choice([str(max(0, kb))] * 8 + ["500", "0", "-1", "abc", "99999999999999999999",
                                                                   "18446744073709551615"])))
    mem.append(("MemFree", str(rng.randrange(1 << 24))))
    if rng.random() < 0.75:
        avail = near(rng, ram_marks)
        mem.append(("MemAvailable", rng.choice([str(avail * 1024 + rng.randrange(1024))] * 8 +
                                               ["0", "-7", "x", "99999999999999999999", str(1 << 60)])))
    rng.shuffle(mem)
    m["meminfo"] = "".join("%s:%s%s kB\n" % (k, " " * rng.randrange(1, 9), v) for k, v in mem)
    m["brand"] = rng.choice(["", "", "  Fancy CPU 9000  ", "Brand X"])
    m["model_name"] = rng.choice([None, "Model From Cpuinfo", ""])
    m["cpu_blocks"] = [(rng.randrange(2), rng.choice([None, rng.randrange(8)])) for _ in range(rng.randrange(0, 9))]
    m["os_release"] = rng.choice([None, "ID=steamos\nPRETTY_NAME=\"SteamOS\"\n", "ID=debian\nPRETTY_NAME='Debian 12'\n",
                                  "ID=\"steamos\"\n", "NAME=x\n"])
    m["vendor"] = rng.choice([None, "Valve\n", "Valve Corporation\n", "LENOVO\n"])
    m["board"] = rng.choice([None, "Jupiter\n", "Galileo \n", "jupiter\n", "Other\n"])
    m["speed"] = rng.choice([0, 1, 49, 50, 74, 75, 76, 200, 10000, rng.randrange(0, 300)])
    m["gpu_kind"] = rng.randrange(4)
    m["gpu_vram"] = rng.choice([0, 32, 63, 64, 640, 641, 2048, 5999, 6000, 8192, 24576, rng.randrange(0, 30000)])
    m["gpu_vram_available"] = rng.randrange(0, 30000)
    m["gpu_interlock"] = rng.randrange(2)
    m["gpu_vendor"] = rng.choice([0x10DE, 0x1002, 0x8086, 0x10005, 0x1234])
    return m


def cpuinfo_text(m):
    out = []
    for i, (pkg, core) in enumerate(m["cpu_blocks"]):
        b = "processor\t: %d\n" % i
        if m["model_name"] is not None:
            b += "model name\t: %s\n" % m["model_name"]
        b += "physical id\t: %d\n" % pkg
        if core is not None:
            b += "core id\t\t: %d\n" % core
        out.append(b)
    return "\n".join(out)


# ---------------------------------------------------------------- the model

def read_as_scan(text, limit):
    """A file as the scan sees it: read up to its limit, a NUL byte ends the text."""
    return text[:limit].split("\0")[0]


def key_value(text, key):
    for line in text.split("\n"):
        if line.startswith(key):
            rest = line[len(key):].lstrip(" \t")
            if rest.startswith(":"):
                return rest[1:].lstrip(" \t").rstrip(" \t\r")
    return None


def cpuinfo_model(text):
    for key in ("model name", "Hardware"):
        v = key_value(text, key)
        if v:
            return v[:95]
    return ""


def cpuinfo_cores(text):
    pairs, any_core = [], False
    package, core, has_core = 0, 0, False
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for raw in lines + [""]:
        line = raw[:127]
        if line in ("", "\r"):
            if has_core and (package, core) not in pairs and len(pairs) < 1024:
                pairs.append((package, core))
            has_core, package = False, 0
            continue
        for key in ("physical id", "core id"):
            v = key_value(line, key)
            if v is not None:
                n = int(re.match(r"[+-]?\d*", v).group(0) or "0") if re.match(r"[+-]?\d", v) else 0
                if key == "physical id":
                    package = n
                else:
                    core, has_core, any_core = n, True, True
                break
    return len(pairs) if any_core else 0


def meminfo_kb(text, key):
    """The number of a "key:" line; a value that is no count of kB a 64-bit
    machine could hold counts as absent."""
    for line in text.split("\n"):
        if line.startswith(key):
            rest = line[len(key):].lstrip(" \t")
            if rest.startswith(":"):
                v = rest[1:].strip(" \t\r").split(" ")[0]
                if not re.fullmatch(r"\d+", v):
                    return 0
                n = int(v)
                return n if n <= (U64 >> 10) else 0
    return 0


def display_settings(m):
    """renderer name and internal_scale from the file (defaults: auto, 0)."""
    renderer, scale = "auto", 0
    if m["display"] != "file":
        return renderer, scale
    for line in m["display_lines"]:
        key, _, value = line.partition(" = ")
        if key == "renderer" and value in ("auto", "vulkan", "opengl", "direct3d11", "cpu"):
            renderer = value
        elif key == "internal_scale" and value in ("auto", "off", "1", "2", "3", "4"):
            scale = {"auto": 0, "off": -1}.get(value, None)
            scale = int(value) if scale is None else scale
        elif key == "vsync":
            pass
        else:
            break
    return renderer, scale


def scale_in_force(m, display_scale):
    """PS2_RUNNER_SCALE when it is taken (-1, or a whole number, above 4 as 4), else the file's."""
    v = m["scale"]
    if v:
        if v == "-1":
            return -1
        if re.fullmatch(r"\d+", v) and int(v) <= U64:
            return min(int(v), 4)
    return display_scale


def upscale_ok(v):
    mm = re.fullmatch(r"(\d+)(,(standard|digital))?", v or "")
    return bool(mm) and 2 <= int(mm.group(1)) <= 8


def upscale_text(v):
    n, _, style = v.partition(",")
    return "runner: HD textures x%d (%s)" % (int(n), "digital art" if style == "digital" else "standard")


def upscale_refused(v):
    return "runner: PS2_RUNNER_TEXTURE_UPSCALE=%s ignored (N 2..8[,standard|digital])" % v


def export_refused(path):
    return "runner: PS2_RUNNER_TEXTURE_EXPORT=%s is not a folder, nothing is exported" % path


def scan_and_budget(m, gpu):
    s = {}
    s["threads_usable"] = m["threads_usable"]
    s["threads_total"] = max(m["threads_logical"], m["threads_usable"])
    ram = m["sdl_ram"]
    meminfo = "" if "proc/meminfo" in m.get("fifos", ()) else read_as_scan(m["meminfo"], 16 << 10)
    total_mib = meminfo_kb(meminfo, "MemTotal") // 1024
    if total_mib:
        ram = total_mib
    avail = meminfo_kb(meminfo, "MemAvailable") // 1024
    # Never more available than there is.
    s["ram"] = ram
    s["avail"] = min(avail, ram) if ram else avail
    brand = m["brand"].strip(" ")
    if not brand:
        brand = cpuinfo_model(read_as_scan(m.get("cpuinfo_raw", cpuinfo_text(m)), 1 << 20))
    s["brand"] = brand
    s["cores"] = cpuinfo_cores(read_as_scan(m.get("cpuinfo_raw", cpuinfo_text(m)), 1 << 20))
    os_id, os_name = "", ""
    release = None if "etc/os-release" in m.get("fifos", ()) else m["os_release"]
    for line in read_as_scan(release or "", 8 << 10).split("\n"):
        line = line[:255]
        if line.endswith("\r"):
            line = line[:-1]
        for prefix in ("ID=", "PRETTY_NAME="):
            if line.startswith(prefix):
                v = line[len(prefix):]
                if len(v) >= 2 and v[0] in "\"'" and v[-1] == v[0]:
                    v = v[1:-1]
                if prefix == "ID=":
                    os_id = v[:63]
                else:
                    os_name = v[:95]
    s["os"] = 3 if os_id == "steamos" else 2
    s["os_name"] = os_name
    s["deck"] = int((m["vendor"] or "").startswith("Valve") and (m["board"] or "").rstrip("\n\r ") in ("Jupiter", "Galileo"))
    if gpu:
        s["gpu_name"], s["driver"], s["vendor"] = "Model GPU", "model driver 1", m["gpu_vendor"]
        s["kind"], s["vram"], s["vram_avail"], s["known"] = m["gpu_kind"], m["gpu_vram"], m["gpu_vram_available"], 1
    else:
        s["gpu_name"], s["driver"], s["vendor"], s["kind"], s["vram"], s["vram_avail"], s["known"] = "", "", 0, 0, 0, 0, 0

    # Device class.
    t = s["threads_total"] or s["threads_usable"]
    r = s["ram"]
    if s["os"] == 4:
        cls = 5
    elif s["deck"]:
        cls = 4
    elif 1 <= r <= 3999 or t in (1, 2):
        cls = 0
    elif s["kind"] == 1:
        cls = 0
    elif s["kind"] == 3:
        cls = 3 if t > 7 and r > 14999 and s["vram"] > 5999 else 2
    else:
        cls = 2 if t > 5 and r > 11999 else 1

    # Budgets: 20 % and 10 %.
    p, q = 20, 10
    ram_b, gpu_b, raised = 2048, 256, False
    shared = s["kind"] in (1, 2) or s["os"] == 4 or bool(s["deck"])
    if s["avail"]:
        base, ram_label = s["avail"], "available RAM"
    elif s["ram"]:
        base, ram_label = s["ram"], "total RAM"
    else:
        base, ram_label = 0, "RAM unknown: standard"
    gpu_known = s["vram"] != 0 and s["kind"] != 0
    if gpu_known:
        gpu_b = q * s["vram"] // 100
        gpu_label = "shared GPU memory" if shared else "GPU memory"
    else:
        gpu_label = "shared GPU memory" if shared else "GPU memory unknown: standard"
    if base:
        ram_b = p * base // 100
        if shared:
            if gpu_b < ram_b:
                ram_b -= gpu_b
            else:
                ram_b, raised = 256, True
    if ram_b < 256:
        ram_b, raised = 256, True
    if gpu_b < 64:
        gpu_b, raised = 64, True
    # A minimum is no reason to give more than the machine has.
    if s["ram"] and ram_b > s["ram"]:
        ram_b = s["ram"]
    if gpu_known and gpu_b > s["vram"]:
        gpu_b = s["vram"]
    summary = "%d %% of %s, %d %% of %s%s%s" % (
        p, ram_label, q, gpu_label, ", GPU part taken from the RAM budget (shared memory)" if shared else "",
        ", raised to the technical minimum" if raised else "")
    line = ("runner: hardware scan class %s; os %s%s%s; cpu \"%s\" x86-64, %d cores, %d threads (%d usable); ram %d MiB, "
            "available %d MiB; gpu \"%s\" %s %s, driver %s, vram %d MiB, available %s%d MiB; screen 0x0 0 Hz; budgets: "
            "textures ram %d MiB, gpu %d MiB (%s)") % (
        CLASS_NAMES[cls], OS_NAMES[s["os"]], " " if s["os_name"] else "", s["os_name"], s["brand"] or "unknown",
        s["cores"], s["threads_total"], s["threads_usable"], s["ram"], s["avail"], s["gpu_name"] or "none",
        VENDORS.get(s["vendor"], "unknown"), KIND_NAMES[s["kind"]], s["driver"] or "unknown", s["vram"],
        "" if s["known"] else "(unknown) ", s["vram_avail"], ram_b, gpu_b, summary)
    return line


def profile(m, gpu, cpu_renderer):
    if m["profile"] == "off":
        return None, 1
    threads, speed = m["threads_usable"], m["speed"]
    if gpu:
        kind, vram, interlock = m["gpu_kind"], m["gpu_vram"], m["gpu_interlock"]
    else:
        kind, vram, interlock = (1 if cpu_renderer else 0), 0, 1
    integrated = "integrated GPU, few threads or modest CPU: at most twice the console's lines"
    if kind == 1:
        level, sentence = 0, "GPU run by the CPU: console resolution"
    elif not interlock:
        level, sentence = 0, "no pixel interlock (cost grows with the pixels): console resolution"
    elif 1 <= speed <= 49:
        level, sentence = 0, "slow CPU core: console resolution"
    elif kind == 2:
        level, sentence = 1, integrated
    elif (speed == 0 or speed >= 75) and threads > 2:
        level, sentence = 2, "fast enough for the native resolution"
    else:
        level, sentence = 1, integrated
    line = "runner: hardware profile %s: %s (cpu %d threads speed %d, gpu %s %d MiB, interlock %d); ram %d MiB" % (
        ["low", "medium", "high"][level], sentence, threads, speed, KIND_NAMES[kind], vram, interlock, m["sdl_ram"])
    return line, int(threads > 1)


def measured_profile(m, line):
    """The profile line of a run that timed the processor itself: the model's
    line for the speed it shows, which must be a score from 1 to 10,000."""
    mm = re.search(r" speed (\d+), ", line or "")
    if not mm or not 1 <= int(mm.group(1)) <= 10000:
        return None
    return dict(m, speed=int(mm.group(1)))


def expect(m, paths):
    """(exit status, lines) halvard must give."""
    out = []
    display_renderer, display_scale = display_settings(m)
    explicit = bool(m["env_renderer"])
    name = m["env_renderer"] if explicit else display_renderer
    apis = ["vulkan", "opengl", "direct3d11"]
    matched = name in apis
    order = ([name] + [a for a in apis if a != name]) if matched else apis
    gpu = None
    if matched or name == "auto":
        tries = 1 if explicit and matched else 3
        error = ""
        for api in order[:tries]:
            if api == "direct3d11":
                error = "direct3d11: not built in this version"
                continue
            if m[api]:
                gpu = api
                break
            text = "vkCreateInstance failed" if api == "vulkan" else OPENGL_REFUSAL
            error = "%s: %s" % (api, text)
            out.append("runner: renderer %s unavailable (%s)" % (api, text))
        if not gpu:
            if explicit and matched:
                out.append("runner: " + error)
                return 77, out
            out.append("runner: GPU renderer unavailable (%s): CPU renderer" % error)
            name = "cpu"
        else:
            keep = None
            if name == "auto" and m["gpu_kind"] == 1:
                # What only a GPU renderer does, in the order it is asked.
                if scale_in_force(m, display_scale) > 1:
                    keep = "scale"
                elif m["export"] == "folder":
                    keep = "export"
                elif upscale_ok(m["upscale"]):
                    keep = "upscale"
                else:
                    if m["export"]:
                        out.append(export_refused(paths[m["export"]]))
                    if m["upscale"]:
                        out.append(upscale_refused(m["upscale"]))
                    out.append("runner: %s device Model GPU runs on the CPU: the CPU renderer is faster here "
                               "(PS2_RUNNER_RENDERER=%s keeps it)" % (gpu, gpu))
                    gpu = None
                    name = "cpu"
            if gpu:
                out.append("runner: renderer %s Model GPU%s" % (gpu, "" if m["gpu_interlock"] else " (no pixel interlock)"))
                out.append(scan_and_budget(m, gpu))
                if m["export"] == "folder":
                    out.append("runner: textures exported to %s" % paths["folder"])
                elif m["export"]:
                    out.append(export_refused(paths[m["export"]]))
                if m["upscale"]:
                    out.append(upscale_text(m["upscale"]) if upscale_ok(m["upscale"]) else upscale_refused(m["upscale"]))
    cpu_renderer = False
    if name == "cpu":
        out.append("runner: renderer CPU")
        cpu_renderer = True
    elif not gpu and name != "none":
        out.append("runner: unknown PS2_RUNNER_RENDERER '%s' (auto, vulkan, opengl, direct3d11, cpu, none)" % name)
        return 2, out
    if not gpu:
        out.append(scan_and_budget(m, None))
    line, threads_ok = profile(m, gpu, cpu_renderer)
    if line:
        out.append(line)
    if (m["threads_env"] or "").startswith("1") and not threads_ok:
        out.append("runner: one CPU thread only: VIF / GS stay on the game's thread (DEC-122)")
    return 0x34, out


# ---------------------------------------------------------------- halvard

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def lay_out(m, work):
    """The machine's files and the run's files; the paths the model needs."""
    if os.path.exists(work):
        shutil.rmtree(work)
    tree = os.path.join(work, "machine")
    os.makedirs(tree)
    write(os.path.join(tree, "proc/meminfo"), m["meminfo"])
    write(os.path.join(tree, "proc/cpuinfo"), m.get("cpuinfo_raw", cpuinfo_text(m)))
    if m["os_release"] is not None:
        write(os.path.join(tree, "etc/os-release"), m["os_release"])
    if m["vendor"] is not None:
        write(os.path.join(tree, "sys/class/dmi/id/sys_vendor"), m["vendor"])
    if m["board"] is not None:
        write(os.path.join(tree, "sys/class/dmi/id/board_name"), m["board"])
    figures = {"cpuid_brand": m["brand"], "threads_usable": m["threads_usable"],
               "threads_logical": m["threads_logical"], "sdl_ram_mib": m["sdl_ram"], "speed": m["speed"],
               "gpu_kind": m["gpu_kind"], "gpu_vram_mib": m["gpu_vram"],
               "gpu_vram_available_mib": m["gpu_vram_available"], "gpu_interlock": m["gpu_interlock"],
               "gpu_vendor": "0x%x" % m["gpu_vendor"], "gpu_device": 7, "gpu_name": "Model GPU",
               "gpu_driver": "model driver 1"}
    if m["speed"] is None:
        del figures["speed"]
    write(os.path.join(tree, "machine.txt"), "".join("%s=%s\n" % kv for kv in figures.items()))
    for f in m.get("fifos", ()):
        path = os.path.join(tree, f)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.exists(path):
            os.remove(path)
        os.mkfifo(path)
    paths = {"folder": os.path.join(work, "export"), "missing": os.path.join(work, "no-export")}
    os.makedirs(paths["folder"])
    paths["display"] = os.path.join(work, "display.ini")
    if m["display"] == "file":
        write(paths["display"], "\n".join(m["display_lines"]) + "\n")
    image = os.path.join(work, "boot.bin")
    with open(image, "wb") as f:
        f.write(b"PS2IMG01" + struct.pack("<IIII", 1, 0x00100000, 0x100, 4) + struct.pack("<I", 0x2A))
    paths["image"] = image
    return tree, paths


def run_halvard(a, m, work):
    tree, paths = lay_out(m, work)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("PS2_", "TVK_", "SDL_", "VK_", "LIBGL_"))}
    env.update({"PS2_RUNNER_GAMELIB": os.path.join(a.fixtures, "rn_boot.so"),
                "PS2_RUNNER_ISO": os.path.join(a.fixtures, "demo.iso"),
                "PS2_RUNNER_AUDIO": "0", "PS2_RUNNER_HOLD": "0", "PS2_RUNNER_PACE": "0", "PS2_RUNNER_INPUT": "0",
                "PS2_RUNNER_MC_DIR": os.path.join(work, "cards"), "XDG_DATA_HOME": os.path.join(work, "data"),
                "PS2_RUNNER_TEST_MACHINE": tree, "SDL_AUDIO_DRIVER": "dummy",
                "SDL_VIDEO_DRIVER": "offscreen" if m["opengl"] else "dummy", "LIBGL_ALWAYS_SOFTWARE": "1",
                "VK_ICD_FILENAMES": LAVAPIPE_ICD if m["vulkan"] else os.path.join(work, "no_vulkan_driver.json")})
    if m["opengl"]:
        # The offscreen window's OpenGL comes from Mesa, whose own allocations a
        # sanitizer build's leak checker reports at exit.
        env["ASAN_OPTIONS"] = ((env["ASAN_OPTIONS"] + ":") if env.get("ASAN_OPTIONS") else "") + "detect_leaks=0"
    for key, value in (("PS2_RUNNER_RENDERER", m["env_renderer"]), ("PS2_RUNNER_SCALE", m["scale"]),
                       ("PS2_RUNNER_PROFILE", m["profile"]), ("PS2_RUNNER_THREADS", m["threads_env"]),
                       ("PS2_RUNNER_TEXTURE_UPSCALE", m["upscale"])):
        if value is not None:
            env[key] = value
    if m["display"] != "unset":
        env["PS2_RUNNER_DISPLAY"] = paths["display"]
    if m["export"]:
        env["PS2_RUNNER_TEXTURE_EXPORT"] = paths[m["export"]]
    # A loaded machine: halvard shares one processor with busy loops.
    busy = []
    pin = None
    if m.get("loaded"):
        pin = {sorted(os.sched_getaffinity(0))[0]}
        for _ in range(m["loaded"]):
            busy.append(subprocess.Popen([sys.executable, "-c", "while True: pass"], stdin=subprocess.DEVNULL,
                                         preexec_fn=lambda: os.sched_setaffinity(0, pin)))
    try:
        p = subprocess.run([a.halvard, paths["image"], "100100"], env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=60,
                           preexec_fn=(lambda: os.sched_setaffinity(0, pin)) if pin else None)
    except subprocess.TimeoutExpired:
        return None, ["(no end within 60 s)"], paths
    finally:
        for b in busy:
            b.kill()
            b.wait()
    err = p.stderr.decode("utf-8", "replace")
    lines = [l for l in err.split("\n") if l.startswith(PREFIXES)]
    return p.returncode, lines, paths


# Machines and settings that once went wrong, and input a scan must survive:
# a plain machine with some values put in.
PLAIN = {"vulkan": False, "opengl": False, "env_renderer": None, "display": "unset", "display_lines": ["vsync = 0"],
         "scale": None, "export": None, "upscale": None, "profile": None, "threads_env": None, "threads_usable": 8,
         "threads_logical": 8, "sdl_ram": 16000, "meminfo": "MemTotal: 16384000 kB\nMemAvailable: 8192000 kB\n",
         "brand": "Brand X", "model_name": None, "cpu_blocks": [(0, 0), (0, 1)], "os_release": "ID=debian\n",
         "vendor": None, "board": None, "speed": 200, "gpu_kind": 3, "gpu_vram": 8192, "gpu_vram_available": 8000,
         "gpu_interlock": 1, "gpu_vendor": 0x10DE}
FIXED = [
    ("negative MemTotal is no figure", {"meminfo": "MemTotal: -1 kB\nMemAvailable: 4194304 kB\n", "sdl_ram": 8000}),
    ("MemAvailable past 64-bit bytes", {"meminfo": "MemTotal: 8388608 kB\nMemAvailable: 1152921504606846976 kB\n"}),
    ("MemTotal under 1 MiB keeps SDL's RAM", {"meminfo": "MemTotal: 500 kB\nMemAvailable: 1024000 kB\n",
                                              "sdl_ram": 6000}),
    ("more available than there is", {"meminfo": "MemTotal: 262144 kB\nMemAvailable: 15360000 kB\n"}),
    ("a RAM minimum above the whole RAM", {"meminfo": "MemTotal: 204800 kB\n", "sdl_ram": 200}),
    ("a GPU minimum above the whole VRAM", {"vulkan": True, "env_renderer": "vulkan", "gpu_kind": 3,
                                            "gpu_vram": 32}),
    # A GPU renderer on the CPU stays only for what needs it: a refused scale is no such wish.
    ("a refused PS2_RUNNER_SCALE keeps no GPU on the CPU", {"vulkan": True, "gpu_kind": 1, "scale": "2x"}),
    ("a refused PS2_RUNNER_SCALE leaves the file's scale",
     {"vulkan": True, "gpu_kind": 1, "scale": "abc", "display": "file",
      "display_lines": ["vsync = 0", "internal_scale = 2"]}),
    # Shared memory whose GPU part equals the RAM part leaves the RAM part at its minimum.
    ("a shared GPU part as large as the RAM part", {"vulkan": True, "env_renderer": "vulkan", "gpu_kind": 2,
                                                    "gpu_vram": 20480, "meminfo": "MemTotal: 16777216 kB\n"
                                                    "MemAvailable: 10485760 kB\n"}),
    ("a long os-release and a Deck board with blanks",
     {"os_release": "ID=\"steamos\"\r\nPRETTY_NAME=\"" + "S" * 300 + "\"\n", "vendor": "Valve\0junk\n",
      "board": "Galileo \n\n"}),
    ("pipes in place of meminfo and os-release", {"fifos": ["proc/meminfo", "etc/os-release"]}),
    ("NUL bytes and an enormous cpuinfo", {
        "meminfo": "MemTotal: 16777216 kB\n\0MemAvailable: 8388608 kB\n",
        "cpuinfo_raw": "".join("processor\t: %d\nmodel name\t: Big\0CPU\nphysical id\t: 0\ncore id\t: %d\n\n"
                               % (i, i % 300) for i in range(30000)), "brand": ""}),
    ("no Vulkan, no OpenGL, one thread", {"threads_usable": 1, "threads_logical": 1, "threads_env": "1"}),
    # The speed decides here: a discrete GPU with interlock.
    ("the benchmark on a loaded processor", {"speed": None, "loaded": 3, "vulkan": True, "env_renderer": "vulkan"}),
]


def compare_seed(a, seed):
    if isinstance(seed, str):
        what, changes = next(f for f in FIXED if f[0] == seed)
        m = dict(PLAIN, **changes)
        work = os.path.join(a.work, "fixed%d" % [f[0] for f in FIXED].index(seed))
    else:
        m = draw(seed)
        work = os.path.join(a.work, "seed%d" % seed)
    code, got, paths = run_halvard(a, m, work)
    if m["speed"] is None:
        # The processor timed itself: its score must be one, and the rest follow from it.
        profile_lines = [l for l in got if l.startswith("runner: hardware profile ")]
        timed = measured_profile(m, profile_lines[0] if profile_lines else None)
        m = timed or dict(m, speed=-1)
    want_code, want = expect(m, paths)
    if code == want_code and got == want:
        if not a.keep:
            shutil.rmtree(work, ignore_errors=True)
        return None
    text = ["MISMATCH %s: exit %s, model %s" % (("seed %d" % seed) if isinstance(seed, int) else repr(seed), code,
                                                  want_code)]
    for i in range(max(len(got), len(want))):
        g = got[i] if i < len(got) else "(none)"
        w = want[i] if i < len(want) else "(none)"
        if g != w:
            text.append("  halvard: " + g)
            text.append("  model:   " + w)
    text.append("  drawn: " + repr({k: v for k, v in m.items() if k not in ("meminfo",)}))
    text.append("  meminfo: " + repr(m["meminfo"]))
    return "\n".join(text)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--halvard", required=True)
    p.add_argument("--fixtures", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--seeds", default="1:40")
    p.add_argument("--jobs", type=int, default=3)
    p.add_argument("--keep", action="store_true")
    a = p.parse_args()
    first, count = seed_range("TVK_HW_MODEL_SEEDS", a.seeds, "hw_model")
    a.work = os.path.abspath(a.work)
    os.makedirs(a.work, exist_ok=True)
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        seed_list = [f[0] for f in FIXED] + list(range(first, first + count))
        for seed, problem in zip(seed_list, pool.map(lambda s: compare_seed(a, s), seed_list)):
            if problem:
                failures += 1
                print(problem, flush=True)
    total = len(seed_list)
    print("hw model: %d of %d runs agree (%d fixed, seeds %d:%d)" % (total - failures, total, len(FIXED), first, count))
    print("%d passed, %d failed" % (total - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

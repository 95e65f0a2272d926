// corvel as the player runs it: headless modes on a package laid out in a
// temporary folder, with the tools linked in through PS2_LAUNCHER_TOOLS and the
// data folder under a temporary XDG_DATA_HOME.
#include "launcher/launcher.h"

#include "game_adaptation/ps2_mods.h"

#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;
using tvk_test::fixture;

namespace {

struct Result {
    int status;
    std::string out;
};

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p) {
    auto b = tvk_test::read_bytes(p.string());
    return std::string(b.begin(), b.end());
}

void write_script(const fs::path& p, const std::string& body) {
    std::string text = "#!/bin/sh\n" + body;
    tvk_test::write_bytes(p.string(), std::vector<uint8_t>(text.begin(), text.end()));
    fs::permissions(p, fs::perms::owner_all);
}

class Corvel : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        pkg_ = dir_ / "pkg";
        tools_ = dir_ / "tools";
        xdg_ = dir_ / "xdg";
        data_ = xdg_ / "tvk-vesk-recomp";
        fs::create_directories(pkg_ / "include/runtime");
        fs::create_directories(tools_);
        fs::create_directories(xdg_);
        fs::copy_file(CORVEL_PATH, pkg_ / "corvel");
        for (const char* h : {"ps2_runtime.h", "ps2_vu1.h"})
            fs::copy_file(fs::path(TVK_SOURCE_DIR) / "runtime" / h, pkg_ / "include/runtime" / h);
        fs::create_symlink(TRENNEL_PATH, tools_ / "trennel");
        fs::create_symlink(QUORREL_PATH, tools_ / "quorrel");
        fs::create_symlink(HALVARD_PATH, tools_ / "halvard");
    }

    // corvel's command line with its environment, for a shell.
    std::string corvel_command(const std::string& args, const std::string& env = "") const {
        return "env SDL_VIDEO_DRIVER=dummy XDG_DATA_HOME=" + quote(xdg_.string()) + " PS2_LAUNCHER_TOOLS=" +
               quote(tools_.string()) + " " + env + " " + quote((pkg_ / "corvel").string()) + " " + args;
    }

    // wrap: a command line that runs the rest (env and corvel) as its arguments.
    Result corvel(const std::string& args, const std::string& env = "", const std::string& wrap = "") const {
        return shell(wrap + (wrap.empty() ? "" : " ") + corvel_command(args, env));
    }

    // A shell command in the test's folder, with what it printed on both outputs.
    Result shell(const std::string& command) const {
        std::string cmd = "cd " + quote(dir_.string()) + " && " + command + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        Result r{-1, ""};
        if (!p)
            return r;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        int rc = pclose(p);
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        return r;
    }

    // A game folder whose stamp says it is the current build of this disc,
    // so that "Jouer" starts halvard (or its stand-in) at once.
    void current_build(const std::string& iso) const {
        fs::create_directories(data_ / "game");
        tvk_test::write_bytes((data_ / "game/game.so").string(), {1});
        tvk_test::write_bytes((data_ / "game/image.bin").string(), {1});
        const std::string report = "{\"entry\": \"0010a0f0\"}";
        tvk_test::write_bytes((data_ / "game/recomp.json").string(),
                              std::vector<uint8_t>(report.begin(), report.end()));
        ToolPaths t = paths();
        const char* prefix[2];
        int count = compiler_choose(t.compiler, std::getenv("CC"), prefix);
        char display[kPathCap];
        compiler_display(prefix, count, display, sizeof display);
        BuildStamp stamp;
        stamp_fill(&t, iso.c_str(), display, &stamp);
        char text[4096];
        stamp_write(&stamp, text, sizeof text);
        // The build's own lines on game.so follow.
        ASSERT_TRUE(library_stamp_write((data_ / "game/game.so").c_str(), text + std::strlen(text),
                                        sizeof text - std::strlen(text)));
        tvk_test::write_bytes((data_ / "game/build.stamp").string(),
                              std::vector<uint8_t>(text, text + std::strlen(text)));
        ASSERT_TRUE(build_is_current(&t, iso.c_str()));
    }

    ToolPaths paths() const {
        ToolPaths t{};
        std::snprintf(t.package, kPathCap, "%s", pkg_.c_str());
        std::snprintf(t.tools, kPathCap, "%s", tools_.c_str());
        std::snprintf(t.headers, kPathCap, "%s/include", pkg_.c_str());
        std::snprintf(t.data, kPathCap, "%s", data_.c_str());
        return t;
    }

    fs::path pkg_, tools_, xdg_, data_;
};

// Both the C library's environment and SDL's copy of it, which SDL_getenv reads.
void set_env(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
        SDL_SetEnvironmentVariable(SDL_GetEnvironment(), name, value, true);
    } else {
        unsetenv(name);
        SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), name);
    }
}

const char* kUsage = "usage: corvel [--iso FILE | --build FILE | --check-iso FILE | --check-toolchain]\n";

}  // namespace

TEST_F(Corvel, BadCommandLines) {
    for (const char* args : {"--iso", "--build", "--bogus", "--check-toolchain extra", "--iso a.iso --build"}) {
        Result r = corvel(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, kUsage) << args;
    }
}

TEST_F(Corvel, MissingToolsAndHeaders) {
    fs::create_directories(dir_ / "empty");
    Result r = corvel("--check-toolchain", "PS2_LAUNCHER_TOOLS=" + quote((dir_ / "empty").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: outil manquant: " + (dir_ / "empty/trennel").string() + "\n");

    // An empty PS2_LAUNCHER_TOOLS is ignored: the package folder itself has no tools.
    r = corvel("--check-toolchain", "PS2_LAUNCHER_TOOLS=");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: outil manquant: " + (pkg_ / "trennel").string() + "\n");

    // halvard alone missing: the window does not open on a package that cannot play.
    fs::remove(tools_ / "halvard");
    r = corvel("", "PS2_LAUNCHER_SCRIPT=wait");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: outil manquant: " + (tools_ / "halvard").string() + "\n");
    fs::create_symlink(HALVARD_PATH, tools_ / "halvard");

    fs::remove_all(pkg_ / "include");
    r = corvel("--check-toolchain");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: en-tetes du moteur introuvables: /src/engine\n");
}

TEST_F(Corvel, CheckToolchain) {
    Result r = corvel("--build b.iso --check-toolchain");  // the last mode given wins
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("compilateur: cc\nen-tetes: " + (pkg_ / "include").string() + "\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("chaine de compilation: OK\n"), std::string::npos) << r.out;
    EXPECT_EQ(slurp(data_ / "toolchain-check/m.c").size(), 528u);
    EXPECT_TRUE(fs::is_regular_file(data_ / "toolchain-check/game.so"));

    r = corvel("--check-toolchain", "CC=false");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("corvel: step 1 failed (exit 1)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("chaine de compilation: ECHEC\n"), std::string::npos) << r.out;
}

TEST_F(Corvel, RefusesOtherDiscs) {
    Result r = corvel("--build " + quote(fixture("corvel_other.iso")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: jeu SLUS_123.45 non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)\n");
    EXPECT_FALSE(fs::exists(data_ / "build-new"));
    // The check alone says the same, and needs neither tools nor data folder.
    fs::remove_all(data_);
    r = corvel("--check-iso " + quote(fixture("corvel_other.iso")), "PS2_LAUNCHER_TOOLS=/nonexistent");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: jeu SLUS_123.45 non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)\n");
    r = corvel("--check-iso " + quote(fixture("demo.iso")), "PS2_LAUNCHER_TOOLS=/nonexistent");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(data_));
}

// A disc path too long for the build's buffers is refused, not cut.
TEST_F(Corvel, BuildRefusesAPathTooLong) {
    std::string deep = (dir_ / "deep").string();
    while (deep.size() < 1090)
        deep += "/" + std::string(std::min<size_t>(200, 1091 - deep.size()), 'd');
    fs::create_directories(deep);
    const std::string long_path = deep + "/demo.iso";
    fs::copy_file(fixture("demo.iso"), long_path);
    Result r = corvel("--build " + quote(long_path));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: chemin trop long (plus de 1 023 caracteres): " + long_path.substr(0, 60) + "...\n");
    EXPECT_FALSE(fs::exists(data_ / "build-new"));
}

// Disc images under the names and in the forms a player's files take. Odd
// names pass the check (and a build hands them to the recompilers as files,
// never as options); what is no disc image is refused with one French line.
TEST_F(Corvel, DiscPathsAndOddFiles) {
    const std::vector<uint8_t> demo = tvk_test::read_bytes(fixture("corvel_small.iso"));
    fs::create_directories(dir_ / "discs/folder.iso");
    const std::string d = (dir_ / "discs").string() + "/";
    for (const char* name : {"-x.iso", "sp ace 'q\".iso", "bad\xff.iso"})
        tvk_test::write_bytes(d + name, demo);
    fs::create_symlink(d + "-x.iso", d + "link.iso");
    fs::create_symlink(d + "gone.iso", d + "dangling.iso");
    ASSERT_EQ(mkfifo((d + "pipe.iso").c_str(), 0644), 0);  // opening it must not wait for a writer
    tvk_test::write_bytes(d + "zero.iso", {});
    tvk_test::write_bytes(d + "cut.iso", std::vector<uint8_t>(demo.begin(), demo.begin() + 16 * 2048 + 100));
    tvk_test::write_bytes(d + "cut-volume.iso", std::vector<uint8_t>(demo.begin(), demo.begin() + 40000));
    const std::string not_file = "corvel: ISO illisible: ce n'est pas un fichier ordinaire\n";
    const std::string too_short = "corvel: ISO illisible: ce fichier n'est pas une image de disque (trop court)\n";
    struct {
        const char* name;
        std::string line;  // the French line; empty: accepted
    } cases[] = {
        {"-x.iso", ""},
        {"sp ace 'q\".iso", ""},
        {"bad\xff.iso", ""},
        {"link.iso", ""},
        {"dangling.iso", "corvel: ISO illisible: fichier introuvable\n"},
        {"folder.iso", not_file},
        {"pipe.iso", not_file},
        {"zero.iso", too_short},
        {"cut.iso", too_short},
        {"cut-volume.iso",
         "corvel: ISO illisible: l'image est incomplete (copie ou telechargement interrompu ?)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = shell("timeout 20 " + corvel_command("--check-iso " + quote(d + c.name)));
        EXPECT_EQ(r.status, c.line.empty() ? 0 : 1) << r.out;
        if (!c.line.empty()) {
            EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        }
    }
    // A line break in the path would forge keys of the build stamp: refused as the window does.
    Result r = corvel("--build " + quote(d + "new\nline.iso"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "corvel: chemin avec un retour a la ligne ou un caractere de controle\n");
    // A name that looks like an option is a file to the recompilers.
    r = corvel("--build -x.iso", "", "cd " + quote(d) + " &&");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_regular_file(data_ / "game/game.so")) << r.out;
}

namespace {

// Writes a zip with Python's zipfile: members as name=text.
void make_zip(const fs::path& zip, const std::vector<std::string>& members) {
    std::string cmd = "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w')\n"
                      "for m in sys.argv[2:]:\n    n,_,d=m.partition('='); z.writestr(n, d)\nz.close()\n\" " +
                      quote(zip.string());
    for (const std::string& m : members)
        cmd += " " + quote(m);
    tvk_test::run(cmd);
}

}  // namespace

// The zip intake through the window: the browser lists `folder`, and its first
// zip is added. A zip that is already the mods folder's file (reached through
// another path) is left whole; a refused zip leaves the older mod of its name
// whole; an accepted one replaces it without writing through to other names of
// the old file.
TEST_F(Corvel, ZipIntakeKeepsEveryModWhole) {
    fs::create_directories(dir_ / "run");
    fs::create_directories(data_ / "mods");
    fs::create_directories(dir_ / "user");
    fs::create_directories(dir_ / "first");
    fs::create_symlink(data_, dir_ / "home");
    const fs::path mod = data_ / "mods/Pack.zip";
    make_zip(dir_ / "first/Pack.zip", {"0123456789abcdef.png=old"});
    const std::string old_bytes = slurp(dir_ / "first/Pack.zip");

    auto add_from = [&](const fs::path& folder) {
        std::string ini = "zip_folder=" + folder.string() + "\n";  // the zip browser's own folder
        tvk_test::write_bytes((data_ / "launcher.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
        Result r = corvel("", "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                                  " PS2_LAUNCHER_SCRIPT=down,down,down,ok,down,ok,down,ok,wait");
        EXPECT_EQ(r.status, 0) << r.out;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(data_ / "mods"))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Pack.zip"}) << folder;  // nothing left beside it
    };
    auto enabled = [&] {
        std::string state = slurp(data_ / "mods.ini");
        Ps2Mod mods[2]{};
        bool on = ps2_mods_scan((data_ / "mods").c_str(), mods, 2, state.c_str(), nullptr) == 1 && mods[0].enabled;
        ps2_mod_free(&mods[0]);
        return on;
    };

    // The mods folder's own file, by other paths: nothing is copied.
    for (const fs::path& folder : {data_ / "mods/.", dir_ / "home/mods"}) {
        fs::remove(mod);
        fs::copy_file(dir_ / "first/Pack.zip", mod);
        fs::remove(data_ / "mods.ini");
        add_from(folder);
        EXPECT_EQ(slurp(mod), old_bytes) << folder;
        EXPECT_TRUE(enabled()) << folder;
    }

    // The old mod is a hard link of the player's own file, as an earlier intake made it.
    fs::remove(mod);
    fs::create_hard_link(dir_ / "first/Pack.zip", mod);
    make_zip(dir_ / "user/Pack.zip", {"mod.json={}", "0123456789abcdef.png=bad"});
    add_from(dir_ / "user");
    EXPECT_EQ(slurp(mod), old_bytes);  // refused: the working mod stays
    EXPECT_EQ(slurp(dir_ / "first/Pack.zip"), old_bytes);

    make_zip(dir_ / "user/Pack.zip", {"0123456789abcdef.png=new", "fedcba9876543210.png=new"});
    const std::string new_bytes = slurp(dir_ / "user/Pack.zip");
    add_from(dir_ / "user");
    EXPECT_EQ(slurp(mod), new_bytes);  // accepted: replaced
    EXPECT_TRUE(enabled());
    EXPECT_EQ(slurp(dir_ / "first/Pack.zip"), old_bytes);  // and not through the old link
    EXPECT_EQ(slurp(dir_ / "user/Pack.zip"), new_bytes);
}

// The disc check reads SYSTEM.CNF as the recompilers do, so it judges the
// executable that the build would compile. Accepted discs start the build,
// which a recompiler that fails at once ends.
TEST_F(Corvel, DiscCheckReadsSystemCnfAsTheBuildDoes) {
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "exit 3\n");
    struct Case {
        const char* cnf;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"BOOT2 = cdrom0:\\SLPS_999.01;1\r\nBOOT2 = cdrom0:\\OTHER.ELF;1\r\n",
         "jeu OTHER.ELF non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)"},
        {"BOOT2 = cdrom0:\\OTHER.ELF;1\r\nBOOT2 = cdrom0:\\SLPS_999.01;1\r\n", nullptr},
        {"boot2 = cdrom0:\\SLPS_999.01;1\r\n", nullptr},
        {"BOOT2 = cdrom0:\\SLPS_999.01 X;1\r\n",
         "jeu SLPS_999.01 X non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)"},
        // The reader's English words go before the player's French line.
        {"BOOT2 = host0:SLPS_999.01\r\n", "SYSTEM.CNF illisible (BOOT2 ne designe pas le disque, cdrom0:)"},
        {"VER = 1.00\r\n", "SYSTEM.CNF sans ligne BOOT2"},
    };
    int n = 0;
    for (const Case& c : cases) {
        fs::path root = dir_ / ("root" + std::to_string(n));
        fs::create_directories(root);
        tvk_test::write_bytes((root / "SYSTEM.CNF").string(), std::vector<uint8_t>(c.cnf, c.cnf + std::strlen(c.cnf)));
        fs::copy_file(fixture("demo.elf"), root / "SLPS_999.01");
        fs::copy_file(fixture("demo.elf"), root / "OTHER.ELF");
        std::string iso = (dir_ / ("d" + std::to_string(n++) + ".iso")).string();
        tvk_test::run("xorriso -as mkisofs -quiet -iso-level 1 --norock -V T -o " + quote(iso) + " " +
                      quote(root.string()) + " >/dev/null 2>&1");
        Result r = corvel("--build " + quote(iso));
        EXPECT_EQ(r.status, 1) << c.cnf;
        if (c.refusal) {
            const std::string last = std::string("corvel: ") + c.refusal + "\n";
            ASSERT_GE(r.out.size(), last.size()) << r.out;
            EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last) << c.cnf;
            EXPECT_TRUE(r.out == last || r.out == "corvel: " + iso + ": SYSTEM.CNF: BOOT2 does not point to cdrom0:\n" + last)
                << r.out;
        } else {
            EXPECT_EQ(r.out.rfind("[", 0), 0u) << c.cnf << r.out;  // the build began
        }
    }
}

// One build of the demo disc through a compiler that refuses -march=native:
// the compiles restart once for a generic processor and the build succeeds.
TEST_F(Corvel, BuildsTheDemoDisc) {
    write_script(dir_ / "picky-cc", "for a in \"$@\"; do [ \"$a\" = -march=native ] && exit 3; done\nexec cc \"$@\"\n");
    std::string iso = (dir_ / "demo.iso").string();
    fs::copy_file(fixture("demo.iso"), iso);
    std::string cc = "CC=" + quote((dir_ / "picky-cc").string());
    Result r = corvel("--iso other.iso --build " + quote(iso), cc);
    ASSERT_EQ(r.status, 0) << r.out;
    // The recompilers can finish before the first progress poll, so the 5% line
    // may be skipped; the printed percentages only ever grow.
    {
        std::istringstream lines(r.out);
        std::string line;
        int last = -1;
        while (std::getline(lines, line)) {
            if (line.size() < 7 || line[0] != '[' || line[5] != ']')
                continue;
            int pct = std::stoi(line.substr(1, 3));
            EXPECT_GT(pct, last) << line;
            last = pct;
        }
        EXPECT_EQ(last, 100);
    }
    EXPECT_NE(r.out.find("[100%] Pret ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bibliotheque: " + (data_ / "game").string() + "/game.so\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("corvel: compilation failed with -march=native (code 3), again for a generic processor\n"),
              std::string::npos);

    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(data_ / "game"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"build.stamp", "game.so", "image.bin", "recomp.json", "vu1.json"}));
    EXPECT_FALSE(fs::exists(data_ / "build-new"));

    std::string log = slurp(data_ / "build.log");
    EXPECT_EQ(log.rfind("+ " + (tools_ / "trennel").string() + " " + iso + " --select all --out ", 0), 0u) << log;
    EXPECT_NE(log.find("# -march=native a echoue : nouvel essai pour un processeur generique\n"),
              std::string::npos);
    EXPECT_NE(log.find("-march=x86-64"), std::string::npos);
    EXPECT_NE(log.find("--check-lib"), std::string::npos);

    // The stamp names what the library was made from; the same situation is current.
    BuildStamp stamp;
    ASSERT_TRUE(stamp_parse(&stamp, slurp(data_ / "game/build.stamp").c_str()));
    EXPECT_EQ(stamp.iso, iso);
    EXPECT_EQ(stamp.iso_size, fs::file_size(iso));
    EXPECT_EQ(std::string(stamp.compiler), (dir_ / "picky-cc").string());
    ToolPaths t = paths();
    set_env("CC", (dir_ / "picky-cc").c_str());
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    EXPECT_FALSE(build_is_current(&t, (dir_ / "." / "demo.iso").c_str()));  // another path to it
    set_env("CC", "gcc");
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    set_env("CC", (dir_ / "picky-cc").c_str());
    fs::last_write_time(iso, fs::last_write_time(iso) + std::chrono::seconds(5));
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    fs::last_write_time(iso, fs::last_write_time(iso) - std::chrono::seconds(5));
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    // A library cut short, or changed in place at its own size, asks for a new build.
    const fs::path so = data_ / "game/game.so";
    const std::vector<uint8_t> whole = tvk_test::read_bytes(so.string());
    std::vector<uint8_t> bytes = whole;
    bytes.resize(whole.size() / 2);
    tvk_test::write_bytes(so.string(), bytes);
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    tvk_test::write_bytes(so.string(), whole);
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    bytes = whole;
    bytes[bytes.size() / 2] ^= 0x40;
    tvk_test::write_bytes(so.string(), bytes);
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    tvk_test::write_bytes(so.string(), whole);
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    // So does a guest image cut short (halvard would refuse it as a bad image).
    const fs::path image = data_ / "game/image.bin";
    const std::vector<uint8_t> image_whole = tvk_test::read_bytes(image.string());
    tvk_test::write_bytes(image.string(), std::vector<uint8_t>(image_whole.begin(), image_whole.begin() + 100));
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    tvk_test::write_bytes(image.string(), image_whole);
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    // A stamp from before the library's own lines counts as out of date.
    std::string stamp_text = slurp(data_ / "game/build.stamp");
    EXPECT_NE(stamp_text.find("\ngame_so_size=" + std::to_string(whole.size()) + "\ngame_so_crc32="),
              std::string::npos) << stamp_text;
    tvk_test::write_bytes((data_ / "game/build.stamp").string(),
                          std::vector<uint8_t>(stamp_text.begin(), stamp_text.begin() + long(stamp_text.find("game_so_size="))));
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    tvk_test::write_bytes((data_ / "game/build.stamp").string(), std::vector<uint8_t>(stamp_text.begin(), stamp_text.end()));
    EXPECT_TRUE(build_is_current(&t, iso.c_str()));
    // A stamp another version of the launcher wrote.
    std::string other = stamp_text;
    other.replace(other.find("version=dev"), 11, "version=0.9");
    tvk_test::write_bytes((data_ / "game/build.stamp").string(), std::vector<uint8_t>(other.begin(), other.end()));
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    tvk_test::write_bytes((data_ / "game/build.stamp").string(), std::vector<uint8_t>(stamp_text.begin(), stamp_text.end()));
    fs::remove(data_ / "game/game.so");
    EXPECT_FALSE(build_is_current(&t, iso.c_str()));
    set_env("CC", nullptr);
}

TEST_F(Corvel, FailedRecompilerKeepsTheOldGame) {
    fs::create_directories(data_ / "game");
    tvk_test::write_bytes((data_ / "game/game.so").string(), {1, 2, 3});
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "echo 'trennel: no luck'\nexit 1\n");
    Result r = corvel("--build " + quote(fixture("demo.iso")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("corvel: Echec de la recompilation du code du jeu (EE) : voir build.log.\ntrennel: no luck\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(fs::file_size(data_ / "game/game.so"), 3u);

    // A disc whose name begins with '-' reaches the tools as a path, never as an option.
    fs::copy_file(fixture("demo.iso"), dir_ / "-demo.iso");
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "printf '%s\\n' \"$1\" > \"$(dirname \"$0\")/disc.txt\"\nexit 1\n");
    r = corvel("--build -demo.iso");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(slurp(tools_ / "disc.txt"), "./-demo.iso\n");

    // A recompiler that leaves one part out.
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "out=$5\nfor i in 0 1 2 3 4 5 6; do : > \"${out%.c}.$i.c\"; done\n");
    r = corvel("--build " + quote(fixture("demo.iso")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("corvel: fichier attendu absent: " + (data_ / "build-new/module.7.c").string() + "\n"),
              std::string::npos)
        << r.out;
}

// halvard's command line and environment, through a stand-in that records them.
TEST_F(Corvel, StartsTheGame) {
    fs::create_directories(data_ / "game");
    tvk_test::write_bytes((data_ / "game/recomp.json").string(),
                          {'{', '"', 'e', 'n', 't', 'r', 'y', '"', ':', ' ', '"', '0', '0', '1', '0', 'a', '0', 'f',
                           '0', '"', '}'});
    fs::remove(tools_ / "halvard");
    write_script(tools_ / "halvard",
                 "{ printf 'arg=%s\\n' \"$@\"; env | grep -E '^PS2_' | sort; } > \"$(dirname \"$0\")/record.txt\"\n"
                 "echo from halvard\nexit ${STANDIN_EXIT:-0}\n");
    ASSERT_TRUE(SDL_Init(0));
    set_env("PS2_RUNNER_THREADS", "0");
    set_env("PS2_RUNNER_ISO", "/old.iso");
    set_env("STANDIN_EXIT", "139");
    set_env("SteamDeck", nullptr);
    ToolPaths t = paths();
    LauncherSettings s{};
    std::snprintf(s.iso, sizeof s.iso, "%s", fixture("demo.iso").c_str());
    std::snprintf(s.pad, sizeof s.pad, "0300abcd");

    auto play = [&](int expect_status) {
        ChildProcess game{};
        char reason[512] = "";
        ASSERT_TRUE(game_start(&t, &s, &game, reason)) << reason;
        int status = -1;
        for (int i = 0; i < 1000 && !child_collect(&game, &status); ++i) {
            child_pump(&game);
            SDL_Delay(10);
        }
        log_close();
        EXPECT_EQ(status, expect_status);
        EXPECT_STREQ(game.line, "from halvard");
    };
    play(139);
    std::string d = data_.string();
    std::string expected = "arg=" + d + "/game/image.bin\narg=0010a0f0\narg=" + d + "/last.ppm\n" +
                           "PS2_RUNNER_DISPLAY=" + d + "/display.ini\n" +
                           "PS2_RUNNER_GAMELIB=" + d + "/game/game.so\n" +
                           "PS2_RUNNER_GAME_ID=SLPS-99901\n" +
                           "PS2_RUNNER_HOLD=0\n" +
                           "PS2_RUNNER_ISO=" + fixture("demo.iso") + "\n" +
                           "PS2_RUNNER_MC_DIR=" + d + "/save\n" +
                           "PS2_RUNNER_PAD=0300abcd\n" +
                           "PS2_RUNNER_TEXTURE_USAGE=" + d + "/texture-usage.txt\n" +
                           "PS2_RUNNER_THREADS=0\n" +
                           "PS2_RUNNER_TITLE=Tavrin Vesk\n" +
                           "PS2_VK_HARDWARE=1\n";
    EXPECT_EQ(slurp(tools_ / "record.txt"), expected);
    EXPECT_TRUE(fs::is_directory(data_ / "save"));
    EXPECT_EQ(slurp(data_ / "display.ini"), "window = 1440x1080\nfullscreen = 0\nfilter = sharp\ninteger_scale = 0\n");
    std::string log = slurp(data_ / "game.log");
    EXPECT_EQ(log, "+ " + (tools_ / "halvard").string() + " " + d + "/game/image.bin 0010a0f0 " + d +
                       "/last.ppm\nfrom halvard\n");

    // Mods folder, both controller files, export on, an existing display.ini kept.
    fs::create_directories(data_ / "mods");
    tvk_test::write_bytes((data_ / "gamecontrollerdb.txt").string(), {'#'});
    tvk_test::write_bytes((tools_ / "gamecontrollerdb.txt").string(), {'#'});
    tvk_test::write_bytes((data_ / "display.ini").string(), {'x'});
    s.export_textures = 1;
    set_env("STANDIN_EXIT", "0");
    play(0);
    std::string rec = slurp(tools_ / "record.txt");
    for (std::string line : {"PS2_RUNNER_MODS_DIR=" + d + "/mods\n", "PS2_RUNNER_MODS_STATE=" + d + "/mods.ini\n",
                             "PS2_RUNNER_PAD_DB=" + tools_.string() + "/gamecontrollerdb.txt\n",
                             "PS2_RUNNER_PAD_DB_USER=" + d + "/gamecontrollerdb.txt\n",
                             "PS2_RUNNER_TEXTURE_EXPORT=" + d + "/textures\n"})
        EXPECT_NE(rec.find(line), std::string::npos) << line << rec;
    EXPECT_TRUE(fs::is_directory(data_ / "textures"));
    EXPECT_EQ(fs::file_size(data_ / "display.ini"), 1u);

    // A report without a usable entry.
    tvk_test::write_bytes((data_ / "game/recomp.json").string(), {'{', '}'});
    ChildProcess game{};
    char reason[512];
    EXPECT_FALSE(game_start(&t, &s, &game, reason));
    EXPECT_EQ(std::string(reason), "rapport de recompilation illisible: " + d + "/game/recomp.json");
    set_env("PS2_RUNNER_THREADS", nullptr);
    set_env("PS2_RUNNER_ISO", nullptr);
    set_env("STANDIN_EXIT", nullptr);
    SDL_Quit();
}

// The scripted window plays a game that is already built (a small library
// with halvard itself) and shows what its exit status or its log means for
// the player; the message also goes to standard output.
TEST_F(Corvel, ScriptedWindowTellsWhyTheGameEnded) {
    fs::create_directories(dir_ / "run");
    fs::create_directories(data_ / "game");
    const fs::path game = data_ / "game";
    fs::copy_file(fixture("rn_card.so"), game / "game.so");
    const std::string boot = std::string("PS2IMG01") + std::string("\x01\0\0\0", 4) + std::string("\0\0\x10\0", 4) +
                             std::string("\0\x01\0\0", 4) + std::string("\x04\0\0\0", 4) +
                             std::string("\x2a\0\0\0", 4);
    tvk_test::write_bytes((game / "image.bin").string(), std::vector<uint8_t>(boot.begin(), boot.end()));
    // The card game writes its card (and keeps it open) and exits with 0.
    const std::string report = "{\"entry\": \"00100000\"}";
    tvk_test::write_bytes((game / "recomp.json").string(), std::vector<uint8_t>(report.begin(), report.end()));
    const std::string iso = fixture("iop_test.iso");
    const std::string ini = "iso=" + iso + "\n";
    tvk_test::write_bytes((data_ / "launcher.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
    // A stamp that matches this machine and these tools, so that "Jouer"
    // starts the game at once.
    auto make_current = [&] {
        ToolPaths t = paths();
        const char* prefix[2];
        char display[kPathCap];
        compiler_display(prefix, compiler_choose(t.compiler, "cc", prefix), display, sizeof display);
        BuildStamp stamp;
        stamp_fill(&t, iso.c_str(), display, &stamp);
        char text[4096];
        stamp_write(&stamp, text, sizeof text);
        ASSERT_TRUE(library_stamp_write((game / "game.so").c_str(), text + std::strlen(text),
                                        sizeof text - std::strlen(text)));
        tvk_test::write_bytes((game / "build.stamp").string(), std::vector<uint8_t>(text, text + std::strlen(text)));
        set_env("CC", "cc");
        EXPECT_TRUE(build_is_current(&t, iso.c_str()));
        set_env("CC", nullptr);
    };
    auto play = [&](const std::string& env, const std::string& wrap) {
        return corvel("", "CC=cc SDL_RENDER_DRIVER=software SDL_AUDIO_DRIVER=dummy VK_ICD_FILENAMES=/nonexistent.json "
                          "XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) + " " + env +
                          " PS2_LAUNCHER_SCRIPT=ok,wait,wait,wait", wrap);
    };
    // The card game's own run, as an earlier game would have left the card.
    auto earlier_run = [&] {
        tvk_test::run("env -i SDL_VIDEO_DRIVER=dummy PS2_RUNNER_AUDIO=0 PS2_RUNNER_HOLD=0 PS2_RUNNER_GAMELIB=" +
                      quote((game / "game.so").string()) + " PS2_RUNNER_ISO=" + quote(iso) +
                      " PS2_RUNNER_MC_DIR=" + quote((data_ / "save").string()) + " " + quote(HALVARD_PATH) + " " +
                      quote((game / "image.bin").string()) + " 100000 >/dev/null 2>&1");
        ASSERT_TRUE(fs::exists(data_ / "save/card0.ps2"));
    };
    // The save folder on a file system of 3 MiB: room for the game's log, not for the card.
    const std::string save_dir = (data_ / "save").string();
    const std::string full_disk = "unshare -m --propagation private sh -c 'mount -t tmpfs -o size=3m tmpfs " +
                                  save_dir + " && exec \"$@\"' sh";
    fs::create_directories(data_ / "save");
    const bool can_mount =
        std::system(("unshare -m --propagation private sh -c 'mount -t tmpfs -o size=3m tmpfs " + save_dir +
                     "' >/dev/null 2>&1").c_str()) == 0;
    const std::string d = data_.string();
    const std::string log = d + "/game.log";
    // A stand-in for halvard that ends as a run without sound does.
    const std::string mute = "echo 'runner: audio: ALSA: Couldn'\\''t open audio device'\nexit ${STANDIN_EXIT:-0}\n";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string standin; // a script in halvard's place, else halvard itself
        std::string env;
        std::string message; // empty: the game ends quietly
        std::string wrap = "";
        std::string never = "";  // a line the run must not print
    };
    const std::string started = "corvel: Le jeu n'a pas pu demarrer. / ";
    const std::string standin_env =
        "env | grep -q '^PS2_RUNNER_PAD_DB_USER=' && exit 42\nexit 0\n";
    const std::string passed_on = "corvel: Le jeu s'est arrete (code 42).";
    const Case cases[] = {
        {"a game that ran with sound", nullptr, "echo 'runner: audio output driver=dummy'\n", "", ""},
        {"a game that ran without sound", nullptr, mute, "",
         "corvel: Le jeu a tourne sans son : aucune sortie audio n'a pu etre ouverte. / Details dans le journal : / " +
             log + "\n"},
        {"a game closed by the player without sound", nullptr, mute, "STANDIN_EXIT=5",
         "corvel: Le jeu a tourne sans son : aucune sortie audio n'a pu etre ouverte. / Details dans le journal : / " +
             log + "\n"},
        {"a save that cannot be written",
         [&] {
             // The card from an earlier run, then a folder where the save's new file would go.
             earlier_run();
             fs::create_directories(data_ / "save/card0.ps2.tmp");
         },
         "", "",
         "corvel: La sauvegarde n'a pas pu etre ecrite dans " + d +
             "/save / Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp). / Details dans le "
             "journal : " + log + "\n"},
        {"a damaged card with a good backup",
         [&] {
             fs::remove_all(data_ / "save");
             earlier_run();
             fs::copy_file(data_ / "save/card0.ps2", data_ / "save/card0.ps2.bak",
                           fs::copy_options::overwrite_existing);
             std::vector<uint8_t> card = tvk_test::read_bytes((data_ / "save/card0.ps2").string());
             card[0] ^= 0xFF; // the superblock's magic
             tvk_test::write_bytes((data_ / "save/card0.ps2").string(), card);
         },
         "", "",
         "corvel: Carte memoire abimee (carte non formatee) : sa copie de secours a ete prise a sa place. / La carte "
         "abimee est gardee : " + d + "/save/card0.ps2.damaged / Details dans le journal : " + log + "\n"},
        {"a damaged card without a backup",
         [&] {
             fs::remove(data_ / "save/card0.ps2.bak");
             fs::rename(data_ / "save/card0.ps2.damaged", data_ / "save/card0.ps2");
         },
         "", "",
         "corvel: La carte memoire est abimee (carte non formatee) et n'a pas de copie de secours. / Le jeu a pris la "
         "carte telle quelle : " + d + "/save/card0.ps2 / Details dans le journal : " + log + "\n"},
        {"a full disk for the card",
         [&] { fs::remove_all(data_ / "save"); fs::create_directories(data_ / "save"); }, "", "",
         "corvel: Le disque est plein : la carte memoire ne peut pas etre creee dans " + d +
             "/save / Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp). / Details dans le "
             "journal : " + log + "\n",
         full_disk},
        {"a save folder that is a file",
         [&] {
             fs::remove_all(data_ / "save");
             tvk_test::write_bytes((data_ / "save").string(), {1});
         },
         "", "",
         "corvel: Le dossier des sauvegardes est inutilisable : " + d +
             "/save / Il doit etre un dossier ou l'on peut ecrire. Details dans le journal : / " + log + "\n"},
        {"a game whose window the player closed", [&] { fs::remove(data_ / "save"); }, "exit 5\n", "", ""},
        {"another game running", nullptr, "exit 7\n", "",
         "corvel: Le jeu est deja lance. / Une seule partie a la fois, pour proteger ta sauvegarde. / \n"},
        {"an exit code of its own", nullptr, "exit 3\n", "",
         "corvel: Le jeu s'est arrete (code 3). / Details dans le journal : / " + log + "\n"},
        {"a crash", nullptr, "kill -SEGV $$\n", "",
         "corvel: Le jeu s'est arrete (code 139). / Details dans le journal : / " + log + "\n"},
        {"a game.log that cannot be written", [&] {
             fs::remove(data_ / "game.log");
             fs::create_directories(data_ / "game.log");
         }, "exit 0\n", "",
         started + "journal " + log + " impossible a ecrire (" + std::strerror(EISDIR) + ")\n"},
        {"halvard not executable",
         [&] {
             fs::remove(data_ / "game.log");
             fs::permissions(tools_ / "halvard", fs::perms::owner_read | fs::perms::owner_write);
         },
         "exit 0\n", "",
         started + (tools_ / "halvard").string() + ": posix_spawn() failed: " + std::strerror(EACCES) + "\n"},
        {"controller mappings too large to read",
         [&] {
             std::ofstream(data_ / "gamecontrollerdb.txt") << std::string(kControllerDbMax + 1, '#');
         },
         standin_env, "",
         "corvel: " + d + "/gamecontrollerdb.txt: trop grand (2097153 octets, au plus 2097152) : ignore\n", "",
         passed_on},
        {"controller mappings of a usable size",
         [&] { std::ofstream(data_ / "gamecontrollerdb.txt") << "# none\n"; }, standin_env, "", passed_on},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.wrap.empty() && !can_mount) {
            std::printf("no private mount namespace here: \"%s\" is not tried\n", c.name);
            continue;
        }
        fs::remove(tools_ / "halvard");
        if (c.standin.empty())
            fs::create_symlink(HALVARD_PATH, tools_ / "halvard");
        else
            write_script(tools_ / "halvard", c.standin);
        if (c.prepare)
            c.prepare();
        make_current();
        Result r = play(c.env, c.wrap);
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string game_log = slurp(log);
        if (c.message.empty()) {
            EXPECT_EQ(r.out.find("corvel: "), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out << game_log;
        }
        if (!c.never.empty()) {
            EXPECT_EQ(r.out.find(c.never), std::string::npos) << r.out;
        }
    }
    // The save that failed left the card as the game found it, and nothing of it behind.
    EXPECT_FALSE(fs::exists(data_ / "save/card0.ps2.tmp/card0.ps2"));
}

// game.log holds halvard's lines while the game still runs.
TEST_F(Corvel, GameLogIsWrittenAsTheGameRuns) {
    fs::create_directories(data_ / "game");
    const std::string report = "{\"entry\": \"00100000\"}";
    tvk_test::write_bytes((data_ / "game/recomp.json").string(), std::vector<uint8_t>(report.begin(), report.end()));
    fs::remove(tools_ / "halvard");
    write_script(tools_ / "halvard", "echo 'runner: audio: no device'\nexec sleep 30\n");
    ASSERT_TRUE(SDL_Init(0));
    ToolPaths t = paths();
    LauncherSettings s{};
    std::snprintf(s.iso, sizeof s.iso, "%s", fixture("demo.iso").c_str());
    ChildProcess game{};
    char reason[512] = "";
    ASSERT_TRUE(game_start(&t, &s, &game, reason)) << reason;
    std::string log;
    for (int i = 0; i < 500 && log.find("runner: audio: no device\n") == std::string::npos; ++i) {
        child_pump(&game);
        SDL_Delay(10);
        log = slurp(data_ / "game.log");
    }
    EXPECT_NE(log.find("runner: audio: no device\n"), std::string::npos) << log;
    child_kill(&game);
    log_close();
    SDL_Quit();
}

TEST_F(Corvel, CarriesOverTheOlderDataFolder) {
    fs::path old = xdg_ / "norvane/tvk-vesk";
    fs::create_directories(old / "save/a/b/c/d");
    tvk_test::write_bytes((old / "save/card0.ps2").string(), {1});
    tvk_test::write_bytes((old / "save/a/b/c/three.txt").string(), {3});
    tvk_test::write_bytes((old / "save/a/b/c/d/four.txt").string(), {4});
    tvk_test::write_bytes((old / "launcher.ini").string(), {'i', 's', 'o', '=', '\n'});
    fs::create_directories(data_);
    tvk_test::write_bytes((data_ / "display.ini").string(), {'m', 'i', 'n', 'e'});
    tvk_test::write_bytes((old / "display.ini").string(), {'o', 'l', 'd'});
    corvel("--check-toolchain", "CC=false");
    EXPECT_TRUE(fs::exists(data_ / "save/card0.ps2"));
    EXPECT_TRUE(fs::exists(data_ / "save/a/b/c/three.txt"));
    EXPECT_FALSE(fs::exists(data_ / "save/a/b/c/d"));
    EXPECT_TRUE(fs::exists(data_ / "launcher.ini"));
    EXPECT_EQ(slurp(data_ / "display.ini"), "mine");

    // An existing save folder is left alone: nothing is copied into it.
    fs::remove_all(data_ / "save");
    fs::create_directories(data_ / "save");
    corvel("--check-toolchain", "CC=false");
    EXPECT_TRUE(fs::is_empty(data_ / "save"));
}

// The window on the dummy driver, driven by a script: "Recompiler" builds the
// disc given with --iso, and the last frame is the message that says so. The
// disc is a small one: the demo disc's build can outlast the script's passes.
TEST_F(Corvel, ScriptedWindowBuildsTheDisc) {
    fs::create_directories(dir_ / "run");
    std::string script = "down,down,down,down,ok";
    for (int i = 0; i < 58; ++i)  // passes are paced at the display rate: about ten seconds
        script += ",wait";
    script += ",snap";
    Result r = corvel("--iso " + quote(fixture("corvel_small.iso")),
                      "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                          " PS2_LAUNCHER_SNAP_DIR=" + quote(dir_.string()) + " PS2_LAUNCHER_SCRIPT=" + quote(script));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(data_ / "game/game.so")) << slurp(data_ / "build.log");
    EXPECT_TRUE(fs::exists(data_ / "game/build.stamp"));
    EXPECT_NE(slurp(data_ / "launcher.ini").find(fixture("corvel_small.iso")), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "00.bmp"));
}

// "B" on the building screen kills the recompiler that is still running.
TEST_F(Corvel, ScriptedWindowCancelsTheBuild) {
    fs::create_directories(dir_ / "run");
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30\n");
    auto start = std::chrono::steady_clock::now();
    Result r = corvel("--iso " + quote(fixture("demo.iso")),
                      "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                          " PS2_LAUNCHER_SCRIPT=down,down,down,down,ok,wait,wait,back,wait");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_TRUE(fs::exists(tools_ / "pid"));
    int pid = std::stoi(slurp(tools_ / "pid"));
    EXPECT_NE(kill(pid, 0), 0);  // killed and reaped
    EXPECT_FALSE(fs::exists(data_ / "game/game.so"));
}

// A process that still runs (a zombie has ended; only its parent may reap it).
bool running(int pid) { return tvk_test::process_running(pid); }

// Processes whose process group is `group`, zombies left out.
std::vector<int> group_members(int group) {
    std::vector<int> found;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string fields = tvk_test::proc_stat_fields(tvk_test::proc_stat(name));
        if (fields.empty())
            continue;
        std::istringstream rest(fields);
        std::string state;
        int ppid = 0, pgrp = 0;
        rest >> state >> ppid >> pgrp;
        if (pgrp == group && state != "Z")
            found.push_back(std::stoi(name));
    }
    return found;
}

// A cancel ends what each compile started too: the build's children lead their
// own process groups and the whole group is killed.
TEST_F(Corvel, ScriptedWindowCancelEndsTheCompilersChildren) {
    fs::create_directories(dir_ / "run");
    fs::remove(tools_ / "trennel");
    write_script(tools_ / "trennel", "out=$5\nfor i in 0 1 2 3 4 5 6 7; do : > \"${out%.c}.$i.c\"; done\n");
    // A compiler driver with a child of its own, as cc with cc1.
    std::string pids = (dir_ / "pids").string();
    write_script(dir_ / "slow-cc", "echo $$ >> " + quote(pids) + "\nsleep 300 &\necho $! >> " + quote(pids) +
                                       "\nwait\n");
    std::string script = "down,down,down,down,ok";
    for (int i = 0; i < 30; ++i)
        script += ",wait";
    script += ",back,wait";
    Result r = corvel("--iso " + quote(fixture("demo.iso")),
                      "CC=" + quote((dir_ / "slow-cc").string()) + " TVK_JOBS=3 SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" +
                          quote((dir_ / "run").string()) + " PS2_LAUNCHER_SCRIPT=" + script);
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<int> started;
    {
        std::ifstream in(pids);
        for (int pid; in >> pid;)
            started.push_back(pid);
    }
    ASSERT_GE(started.size(), 2u) << slurp(data_ / "build.log");
    // Killed processes can take a moment to leave.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<int> left;
    do {
        left.clear();
        for (size_t i = 0; i < started.size(); ++i) {
            if (running(started[i]))
                left.push_back(started[i]);
            if (i % 2 == 0)  // a compiler: the leader of its group
                for (int member : group_members(started[i]))
                    left.push_back(member);
        }
        if (!left.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (!left.empty() && std::chrono::steady_clock::now() < deadline);
    for (int pid : left)
        kill(pid, SIGKILL);
    EXPECT_TRUE(left.empty()) << left.size() << " processes of the build still ran";
    EXPECT_FALSE(fs::exists(data_ / "game/game.so"));
}

// TVK_JOBS caps the compiles at once, as for ./tvk and its scripts.
TEST_F(Corvel, TvkJobsCapsTheCompiles) {
    std::string counts = (dir_ / "counts").string(), runs = (dir_ / "runs").string();
    fs::create_directories(runs);
    write_script(dir_ / "counting-cc",
                 "case \" $* \" in *\" -c \"*) ;; *) exec cc \"$@\" ;; esac\n"
                 "mkdir " + quote(runs) + "/$$\nls " + quote(runs) + " | wc -l >> " + quote(counts) +
                 "\nsleep 0.2\ncc \"$@\"\nstatus=$?\nrmdir " + quote(runs) + "/$$\nexit $status\n");
    Result r = corvel("--build " + quote(fixture("demo.iso")), "TVK_JOBS=2 CC=" + quote((dir_ / "counting-cc").string()));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("2 taches)"), std::string::npos) << r.out;
    int most = 0, compiles = 0;
    std::ifstream in(counts);
    for (int n; in >> n; ++compiles)
        most = std::max(most, n);
    EXPECT_EQ(compiles, 14);
    EXPECT_LE(most, 2);
    std::string log = slurp(data_ / "build.log");
    EXPECT_NE(log.find(" --no-comments\n"), std::string::npos) << log;
}

// A pack named in launcher.ini is switched on at start-up, and the request is spent.
TEST_F(Corvel, PackRequestSwitchesThePackOn) {
    fs::create_directories(data_ / "mods");
    fs::create_directories(dir_ / "run");
    tvk_test::run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                  "z.writestr('0123456789abcdef.png', b'x'); z.close()\" '" + (data_ / "mods/P.zip").string() + "'");
    std::string ini = "pack=P.zip\n";
    tvk_test::write_bytes((data_ / "launcher.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
    Result r = corvel("", "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                              " PS2_LAUNCHER_SCRIPT=wait");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(slurp(data_ / "launcher.ini").find("pack=P.zip"), std::string::npos) << slurp(data_ / "launcher.ini");
    std::string state = slurp(data_ / "mods.ini");
    Ps2Mod mods[4]{};
    ASSERT_EQ(ps2_mods_scan((data_ / "mods").c_str(), mods, 4, state.c_str(), nullptr), 1u);
    EXPECT_TRUE(mods[0].enabled) << state;
    ps2_mod_free(&mods[0]);
}

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        v.push_back(l);
    return v;
}

}  // namespace

// A disc refused at start (not a disc, a path with line breaks that would
// forge keys, a path too long for the file) is shown as chosen but never
// saved: settings saved later keep the remembered good disc, and "Jouer"
// starts no build for it.
TEST_F(Corvel, RefusedIsoNeverReplacesTheRememberedDisc) {
    fs::create_directories(dir_ / "run");
    const std::string good = (dir_ / "good.iso").string();
    fs::copy_file(fixture("demo.iso"), good);
    tvk_test::write_bytes((dir_ / "not_a_disc.iso").string(), std::vector<uint8_t>(4096, 7));
    const std::string forged = (dir_ / "x.iso\nexport_textures=1\npack=evil.zip").string();
    fs::copy_file(fixture("demo.iso"), forged);
    std::string deep = (dir_ / "deep").string();
    while (deep.size() < 1090)
        deep += "/" + std::string(std::min<size_t>(200, 1091 - deep.size()), 'd');
    fs::create_directories(deep);
    const std::string long_path = deep + "/demo.iso";
    ASSERT_GE(long_path.size(), 1100u);
    fs::copy_file(fixture("demo.iso"), long_path);

    for (const std::string& refused : {(dir_ / "not_a_disc.iso").string(), forged, long_path}) {
        SCOPED_TRACE(refused.substr(0, 80));
        fs::create_directories(data_);
        const std::string ini = "iso=" + good + "\nfolder=" + dir_.string() + "\n";
        tvk_test::write_bytes((data_ / "launcher.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
        // Dismiss the message, toggle the export twice (two saves), back, then "Jouer".
        Result r = corvel("--iso " + quote(refused),
                          "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                              " PS2_LAUNCHER_SCRIPT=ok,down,down,down,ok,down,ok,ok,back,up,up,up,ok,wait,ok");
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string text = slurp(data_ / "launcher.ini");
        LauncherSettings back;
        settings_load(&back, text.c_str());
        EXPECT_EQ(std::string(back.iso), good) << text;
        EXPECT_EQ(back.export_textures, 0) << text;
        EXPECT_STREQ(back.pack, "");
        EXPECT_EQ(lines_of(text).size(), 7u) << text;
        EXPECT_FALSE(fs::exists(data_ / "build.log"));  // no doomed build
        EXPECT_FALSE(fs::exists(data_ / "build-new"));
    }
}

// halvard's stand-in holds the game for a moment and ends as a run without
// sound does; the player left it by holding Return, whose presses go on when
// the launcher comes back, however long: they start nothing and leave the
// end message up (the frame before and after them is the same), and fresh
// presses later act: one dismisses the message, the next plays again.
TEST_F(Corvel, HeldReturnAcrossTheReturnStartsNothing) {
    fs::create_directories(dir_ / "run");
    fs::remove(tools_ / "halvard");
    write_script(tools_ / "halvard", "echo run >> \"$(dirname \"$0\")/runs.txt\"\necho 'runner: audio: no device'\n"
                                     "sleep 0.3\nexit 0\n");
    // A current build of the chosen disc, as the stamp says.
    const std::string iso = (dir_ / "demo.iso").string();
    fs::copy_file(fixture("demo.iso"), iso);
    current_build(iso);
    if (HasFatalFailure())
        return;

    const fs::path snaps = dir_ / "snaps";
    for (int tenths : {5, 10, 20}) {
        SCOPED_TRACE(std::to_string(tenths * 100) + " ms");
        fs::remove(tools_ / "runs.txt");
        fs::remove_all(snaps);
        fs::create_directories(snaps);
        std::string script = "key@Return,snap";  // "Jouer"; back with the end message
        script += ",key@Return";                 // the held key arrives as a press, then its repeats
        for (int i = 0; i < tenths; ++i)
            script += ",sleep,rep@Return";
        script += ",up@Return,snap";
        script += ",key@Return,up@Return,key@Return,up@Return";  // fresh presses: dismiss, then play
        Result r = corvel("--iso " + quote(iso), "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" +
                                                     quote((dir_ / "run").string()) + " PS2_LAUNCHER_SNAP_DIR=" +
                                                     quote(snaps.string()) + " PS2_LAUNCHER_SCRIPT=" + quote(script));
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(slurp(tools_ / "runs.txt"), "run\nrun\n");
        std::vector<uint8_t> before = tvk_test::read_bytes((snaps / "00.bmp").string());
        EXPECT_FALSE(before.empty());
        EXPECT_TRUE(before == tvk_test::read_bytes((snaps / "01.bmp").string()));
        EXPECT_FALSE(fs::exists(data_ / "build.log"));
    }
}

// Under a real X server with a window manager (Xvfb and openbox, when they
// are installed): corvel on ISO with this script, its window's client area
// polled into "geometry" (one line every 50 ms, empty while the window is
// not shown), its output in "corvel.out"; returns corvel's status.
bool have_window_manager() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0)
            return false;
    return true;
}

class CorvelX : public Corvel {
protected:
    int run_under_wm(const std::string& iso, const std::string& script, const std::string& env = "") {
        fs::create_directories(dir_ / "run");
        // Only the processes started here are ended, by their ids.
        const std::string shell =
            "cd " + quote(dir_.string()) +
            " && (Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>display 2>/dev/null & echo $! > xvfb.pid;"
            " for i in $(seq 100); do [ -s display ] && break; sleep 0.05; done;"
            " export DISPLAY=:$(cat display); openbox >/dev/null 2>&1 & wm=$!;"
            // The window manager is ready when it names itself on the root window.
            " for i in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break;"
            " sleep 0.05; done; sleep 0.2;"
            " (while :; do id=$(xdotool search --onlyvisible --name '^Tavrin Vesk$' 2>/dev/null | head -1);"
            " if [ -n \"$id\" ]; then xwininfo -id \"$id\" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4}"
            " /Absolute upper-left Y/ {y = $4} END {if (x != \"\") printf \"X=%s Y=%s\", x, y}'; fi; echo; sleep 0.05;"
            " done) > geometry & poll=$!;"
            // Under a real X server SDL loads the X11 and D-Bus libraries, which keep
            // allocations for the process's life: the sanitizer tree's leak check would
            // report theirs, not ours.
            " env ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\""
            " SDL_VIDEO_DRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIO_DRIVER=dummy XDG_DATA_HOME=" +
            quote(xdg_.string()) + " XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) + " PS2_LAUNCHER_TOOLS=" +
            quote(tools_.string()) + " " + env + " PS2_LAUNCHER_SCRIPT=" + quote(script) + " " +
            quote((pkg_ / "corvel").string()) + " --iso " + quote(iso) +
            " > corvel.out 2>&1; echo $? > corvel.status;"
            " kill $poll $wm $(cat xvfb.pid); wait) >/dev/null 2>&1";
        if (std::system(shell.c_str()) != 0)
            return -1;
        return std::atoi(slurp(dir_ / "corvel.status").c_str());
    }

    // A current build of a copy of the demo disc, and a stand-in for halvard.
    std::string game_standin(const std::string& body) {
        fs::remove(tools_ / "halvard");
        write_script(tools_ / "halvard", body);
        const std::string iso = (dir_ / "demo.iso").string();
        fs::copy_file(fixture("demo.iso"), iso);
        current_build(iso);
        return iso;
    }
};

// The window comes back from the game where it was, its title bar on the
// screen: the client area's position is the same before and after the game,
// and below the screen's top.
TEST_F(CorvelX, WindowComesBackWhereItWasUnderAWindowManager) {
    if (!have_window_manager())
        GTEST_SKIP() << "no Xvfb, openbox, xdotool, xwininfo and xprop here";
    const std::string iso = game_standin("sleep 1\nexit 0\n");
    if (HasFatalFailure())
        return;
    std::string script = "sleep,sleep,sleep,sleep,sleep,sleep,sleep,sleep,key@Return";
    for (int i = 0; i < 10; ++i)
        script += ",sleep";
    ASSERT_EQ(run_under_wm(iso, script), 0) << slurp(dir_ / "corvel.out");
    // The positions seen, in order, as runs of equal polls; a gap while the
    // game ran. A position seen once is the window manager's passing state
    // as the window leaves or closes.
    struct Run {
        int x, y, polls;
        bool after_gap;
    };
    std::vector<Run> runs;
    bool gap = false;
    std::istringstream lines(slurp(dir_ / "geometry"));
    for (std::string line; std::getline(lines, line);) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "X=%d Y=%d", &x, &y) != 2) {
            gap = gap || !runs.empty();
            continue;
        }
        if (!runs.empty() && runs.back().x == x && runs.back().y == y && !gap)
            ++runs.back().polls;
        else
            runs.push_back({x, y, 1, gap && runs.size() > 0 && !std::any_of(runs.begin(), runs.end(), [](const Run& r) {
                                                                  return r.after_gap;
                                                              })});
        gap = false;
    }
    auto back = std::find_if(runs.begin(), runs.end(), [](const Run& r) { return r.after_gap; });
    ASSERT_NE(back, runs.end()) << "the window never left for the game\n" << slurp(dir_ / "geometry");
    auto before = std::find_if(std::make_reverse_iterator(back), runs.rend(), [](const Run& r) { return r.polls > 1; });
    ASSERT_NE(before, runs.rend()) << slurp(dir_ / "geometry");
    EXPECT_GT(before->y, 0) << "placed with its title bar on the screen\n" << slurp(dir_ / "geometry");
    int after = 0;
    for (auto r = back; r != runs.end(); ++r) {
        if (r->polls < 2)
            continue;
        after += r->polls;
        EXPECT_EQ(r->x, before->x) << slurp(dir_ / "geometry");
        EXPECT_EQ(r->y, before->y) << slurp(dir_ / "geometry");
    }
    EXPECT_GT(after, 5) << "the window came back for a while";
}

// Return pressed in the game (by the stand-in, on the X server) and held
// across the game's end: its auto-repeats reach the launcher's window, and
// they neither start the game again nor dismiss the end message, whatever
// the hold; fresh presses afterwards act.
TEST_F(CorvelX, HeldReturnAcrossTheGamesEndUnderAWindowManager) {
    if (!have_window_manager())
        GTEST_SKIP() << "no Xvfb, openbox, xdotool, xwininfo and xprop here";
    for (const char* hold : {"0.5", "1.0", "2.0"}) {
        SCOPED_TRACE(std::string("held ") + hold + " s after the game's end");
        fs::remove_all(dir_);
        SetUp();
        const std::string iso = game_standin(
            "echo run >> \"$(dirname \"$0\")/runs.txt\"\necho 'runner: audio: no device'\n"
            "xdotool keydown Return\nsleep 0.3\n(sleep " + std::string(hold) +
            "; xdotool keyup Return) >/dev/null 2>&1 &\nexit 0\n");
        if (HasFatalFailure())
            return;
        const fs::path snaps = dir_ / "snaps";
        fs::create_directories(snaps);
        std::string script = "sleep,sleep,sleep,sleep,sleep,sleep,key@Return,snap";
        for (int i = 0; i < 10 * std::atof(hold) + 8; ++i)
            script += ",sleep";
        script += ",snap,key@Return,up@Return,key@Return,up@Return,sleep,sleep";
        ASSERT_EQ(run_under_wm(iso, script, "PS2_LAUNCHER_SNAP_DIR=" + quote(snaps.string())), 0)
            << slurp(dir_ / "corvel.out");
        EXPECT_EQ(slurp(tools_ / "runs.txt"), "run\nrun\n") << slurp(dir_ / "corvel.out");
        std::vector<uint8_t> before = tvk_test::read_bytes((snaps / "00.bmp").string());
        EXPECT_FALSE(before.empty());
        EXPECT_TRUE(before == tvk_test::read_bytes((snaps / "01.bmp").string())) << "the end message went away";
    }
}

// corvel's own window fits the usable display area with its aspect.
TEST_F(Corvel, LauncherWindowFitsTheDisplay) {
    fs::create_directories(dir_ / "run");
    for (auto [desktop, w, h] : {std::tuple{"1024x700", 1024, 640}, std::tuple{"1280x800", 1280, 800},
                                 std::tuple{"800x800", 800, 500}, std::tuple{"1600x600", 960, 600}}) {
        fs::create_directories(dir_ / "snaps");
        Result r = corvel("", "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                                  " PS2_LAUNCHER_DESKTOP=" + desktop + " PS2_LAUNCHER_SNAP_DIR=" +
                                  quote((dir_ / "snaps").string()) + " PS2_LAUNCHER_SCRIPT=snap");
        ASSERT_EQ(r.status, 0) << r.out;
        std::vector<uint8_t> bmp = tvk_test::read_bytes((dir_ / "snaps/00.bmp").string());
        ASSERT_GT(bmp.size(), 26u);
        int32_t bw, bh;
        std::memcpy(&bw, &bmp[18], 4);
        std::memcpy(&bh, &bmp[22], 4);
        EXPECT_EQ(bw, w) << desktop;
        EXPECT_EQ(bh < 0 ? -bh : bh, h) << desktop;
        fs::remove_all(dir_ / "snaps");
    }
}

// mods.ini over 1 MiB is refused as halvard refuses it: one line, and every
// mod takes its own default. Here the mod starts off (its default, not the
// file's "m=1"), so switching it in the Mods screen writes m=1.
TEST_F(Corvel, ModsStateOverTheBoundIsRefusedWithOneLine) {
    fs::create_directories(data_ / "mods/m");
    fs::create_directories(dir_ / "run");
    const std::string json = "{\"format\": 1, \"id\": \"m\", \"name\": \"M\"}";
    tvk_test::write_bytes((data_ / "mods/m/mod.json").string(), std::vector<uint8_t>(json.begin(), json.end()));
    std::string state = "m=1\n" + std::string(1024 * 1024, '#');
    tvk_test::write_bytes((data_ / "mods.ini").string(), std::vector<uint8_t>(state.begin(), state.end()));
    Result r = corvel("", "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                              " PS2_LAUNCHER_SCRIPT=down,down,down,ok,ok,wait");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string line =
        "mods: " + (data_ / "mods.ini").string() + ": larger than 1 MiB, ignored: every mod takes its own default\n";
    ASSERT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(line), r.out.rfind(line)) << r.out;
    std::string saved = slurp(data_ / "mods.ini");
    EXPECT_NE(saved.find("\nm=1\n"), std::string::npos) << saved;
    EXPECT_LT(saved.size(), 1000u);
}

namespace {

// Waits up to `seconds` for the file to appear.
bool appears(const fs::path& p, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!fs::exists(p) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(p);
}

}  // namespace

// One build at a time in a data folder: a second corvel --build, or the
// window's "Recompiler", is refused with its own line while the first one
// runs, and leaves its build folder and build.log alone; the first ends ready
// with a library halvard accepts. A build killed with SIGKILL leaves no lock
// behind that would refuse the next one.
TEST_F(Corvel, OneBuildAtATimeInADataFolder) {
    fs::create_directories(dir_ / "run");
    const std::string iso = fixture("corvel_small.iso");
    // trennel waits for the gate; it notes its own pid (the leader of its
    // process group) and corvel's.
    fs::remove(tools_ / "trennel");
    const std::string t = quote(tools_.string());
    // Each pid file appears whole (written beside, then renamed).
    write_script(tools_ / "trennel", "echo $$ > " + t + "/pid.tmp\nmv " + t + "/pid.tmp " + t + "/trennel.pid\n" +
                                         "echo $PPID > " + t + "/pid.tmp\nmv " + t + "/pid.tmp " + t + "/corvel.pid\n" +
                                         "while [ ! -e " + t + "/gate ]; do sleep 0.05; done\nexec " +
                                         quote(TRENNEL_PATH) + " \"$@\"\n");
    // quorrel runs beside trennel and writes into build.log too: it waits at
    // the same gate, so that the log read below is the whole of it.
    fs::remove(tools_ / "quorrel");
    write_script(tools_ / "quorrel", "touch " + t + "/quorrel.started\n" +
                                         "while [ ! -e " + t + "/gate ]; do sleep 0.05; done\nexec " +
                                         quote(QUORREL_PATH) + " \"$@\"\n");
    const std::string busy = "corvel: Une autre compilation du jeu utilise deja ce dossier de donnees : attends "
                             "qu'elle finisse.\n" + data_.string() + "\n";

    // Whatever fails, no build is left waiting at the gate and no thread runs on.
    std::vector<std::thread> builds;
    builds.reserve(3);  // the references below stay valid
    struct Cleanup {
        std::function<void()> run;
        ~Cleanup() { run(); }
    } cleanup{[&] {
        tvk_test::write_bytes((tools_ / "gate").string(), {});
        for (auto& b : builds)
            if (b.joinable())
                b.join();
    }};
    Result first;
    builds.emplace_back([&] { first = corvel("--build " + quote(iso), "TVK_JOBS=1"); });
    std::thread& a = builds.back();
    ASSERT_TRUE(appears(tools_ / "corvel.pid", 60));
    ASSERT_TRUE(appears(tools_ / "quorrel.started", 60));
    const std::string first_log = slurp(data_ / "build.log");

    // Bounded: a second build that went ahead would wait at the gate too.
    Result second = shell("timeout 60 " + corvel_command("--build " + quote(iso)));
    EXPECT_EQ(second.status, 3);
    EXPECT_EQ(second.out, busy);
    Result window = shell("timeout 60 " + corvel_command("--iso " + quote(iso),
                                                         "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" +
                                                             quote((dir_ / "run").string()) +
                                                             " PS2_LAUNCHER_SCRIPT=down,down,down,down,ok,wait,wait"));
    EXPECT_EQ(window.status, 0);
    EXPECT_NE(window.out.find("corvel: Une autre compilation est en cours. / Une autre compilation du jeu utilise "
                              "deja ce dossier de donnees : attends qu'elle finisse. / " + data_.string() + "\n"),
              std::string::npos)
        << window.out;
    EXPECT_EQ(slurp(data_ / "build.log"), first_log);
    EXPECT_TRUE(fs::is_directory(data_ / "build-new"));

    tvk_test::write_bytes((tools_ / "gate").string(), {});
    a.join();
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("Compilation native (cc, 1 tache)...\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[100%] Pret ("), std::string::npos) << first.out;
    const std::string log = slurp(data_ / "build.log");
    EXPECT_EQ(log.rfind("+ " + (tools_ / "trennel").string() + " ", 0), 0u) << log;
    EXPECT_EQ(log.find("+ " + (tools_ / "trennel").string() + " ", 1), std::string::npos) << log;
    EXPECT_EQ(std::system(("PS2_RUNNER_GAMELIB=" + quote((data_ / "game/game.so").string()) + " " +
                           quote(HALVARD_PATH) + " --check-lib >/dev/null 2>&1").c_str()),
              0);

    // A build killed while its recompiler runs; quorrel is itself again, so
    // that nothing of this build waits on after it.
    fs::remove(tools_ / "quorrel");
    fs::create_symlink(QUORREL_PATH, tools_ / "quorrel");
    fs::remove(tools_ / "gate");
    fs::remove(tools_ / "corvel.pid");
    Result killed;
    builds.emplace_back([&] { killed = corvel("--build " + quote(iso)); });
    std::thread& b = builds.back();
    ASSERT_TRUE(appears(tools_ / "corvel.pid", 60));
    kill(std::stoi(slurp(tools_ / "corvel.pid")), SIGKILL);
    kill(-std::stoi(slurp(tools_ / "trennel.pid")), SIGKILL);
    b.join();
    EXPECT_EQ(killed.status, 128 + SIGKILL);  // as the shell tells it

    // SIGTERM ends the build's steps with it (they lead process groups of
    // their own, which a terminal's signals do not reach).
    fs::remove(tools_ / "corvel.pid");
    Result stopped;
    builds.emplace_back([&] { stopped = corvel("--build " + quote(iso)); });
    std::thread& c = builds.back();
    ASSERT_TRUE(appears(tools_ / "corvel.pid", 60));
    const int recompiler = std::stoi(slurp(tools_ / "trennel.pid"));
    kill(std::stoi(slurp(tools_ / "corvel.pid")), SIGTERM);
    c.join();
    EXPECT_EQ(stopped.status, 128 + SIGTERM);
    EXPECT_NE(stopped.out.find("corvel: compilation interrompue (signal 15)\n"), std::string::npos) << stopped.out;
    EXPECT_FALSE(running(recompiler));
    if (running(recompiler))
        kill(-recompiler, SIGKILL);

    tvk_test::write_bytes((tools_ / "gate").string(), {});
    Result after = corvel("--build " + quote(iso));
    EXPECT_EQ(after.status, 0) << after.out;
    EXPECT_NE(after.out.find("[100%] Pret ("), std::string::npos) << after.out;
}

// A full disk during the build, on a small tmpfs as the data folder (root in a
// private mount namespace): the recompiler's write and the compiler's fail,
// and the window's build; each says the disk is full, with the folder and
// the room, ends with 4 headless, and build.log keeps what was written before.
// With a stamp from an earlier build the room the build needs is named, and
// the earlier game stays.
TEST_F(Corvel, FullDiskDuringTheBuild) {
    if (geteuid() != 0 || std::system("unshare -m true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and unshare -m (a private mount namespace) for a small tmpfs";
    fs::create_directories(dir_ / "run");
    fs::create_directories(data_);
    fs::create_directories(dir_ / "out");
    const std::string d = quote(data_.string()), out = quote((dir_ / "out").string());
    // Mounts a tmpfs of that size over the data folder, runs the shell lines
    // (corvel among them), and copies build.log out before the namespace and
    // its tmpfs go.
    auto on_tmpfs = [&](const std::string& size, const std::string& lines) {
        const std::string inner = "mount -t tmpfs -o size=" + size + " tmpfs " + d + " || exit 99\n" + lines +
                                  "\ns=$?\ncp " + d + "/build.log " + out + "/\nexit $s\n";
        return shell("unshare -m sh -c " + quote(inner));
    };
    const std::string demo = quote(fixture("demo.iso"));
    const std::string line = "corvel: Disque plein : plus de place pour la compilation dans " + data_.string() +
                             " (No space left on device).\nIl reste ";
    struct Case {
        const char* name;
        const char* size;
        const char* failing;  // the tool's line in build.log
    } cases[] = {
        {"the recompiler", "60k", "trennel: write failed: "},
        {"the compiler", "400k", "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = on_tmpfs(c.size, corvel_command("--build " + demo, "LC_ALL=C"));
        EXPECT_EQ(r.status, 4) << r.out;
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" et il lui en faut davantage.\n"), std::string::npos) << r.out;
        const std::string log = slurp(dir_ / "out/build.log");
        EXPECT_EQ(log.rfind("+ " + (tools_ / "trennel").string() + " ", 0), 0u) << log;
        EXPECT_NE(log.find("\n+ " + (tools_ / "quorrel").string() + " "), std::string::npos) << log;
        EXPECT_NE(log.find(c.failing), std::string::npos) << log;
    }

    // The window's "Recompiler" shows it, with its own title.
    std::string script = "down,down,down,down,ok";
    for (int i = 0; i < 40; ++i)
        script += ",wait";
    Result r = on_tmpfs("400k", corvel_command("--iso " + demo, "LC_ALL=C SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" +
                                                                  quote((dir_ / "run").string()) +
                                                                  " PS2_LAUNCHER_SCRIPT=" + script));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("corvel: La compilation a echoue : disque plein. / Disque plein : plus de place pour la "
                         "compilation dans " + data_.string() + " (No space left on device). / Il reste "),
              std::string::npos)
        << r.out;

    // A build that fitted, then a disk filled up to 150 KiB: the stamp tells
    // the room the build takes, and the built game stays.
    r = on_tmpfs("2m", corvel_command("--build " + demo) + " >/dev/null || exit 98\n" +
                           "head -c $(( $(df --output=avail -B1 " + d + " | tail -1) - 150000 )) /dev/zero > " + d +
                           "/filler\n" + corvel_command("--build " + demo, "LC_ALL=C") + "\ns=$?\ntest -f " + d +
                           "/game/game.so && echo game kept\n(exit $s)");
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" en tout.\ngame kept\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" et il lui en faut environ "), std::string::npos) << r.out;
}

// The disk fills up at each write of a start in turn (a preloaded shim makes
// the Nth write into a file and every later one fail with ENOSPC): the start
// carries the older data folder over and spends a pack request, so it writes a
// memory card, settings and the mods state. Whatever write fails, every file
// of the player's is either as it was or whole, and a start with room again
// finishes the carry-over.
TEST_F(Corvel, FullDiskNeverCutsThePlayersFiles) {
    const fs::path old = xdg_ / "norvane/tvk-vesk";
    std::vector<uint8_t> card(70000);
    for (size_t i = 0; i < card.size(); ++i)
        card[i] = static_cast<uint8_t>(i * 7 + 3);
    const std::string ini = "iso=/discs/a.iso\nfolder=/discs\npad=\npad_name=\npack=P.zip\nexport_textures=1\n";
    auto lay_out = [&](const std::string& mods_state) {
        fs::remove_all(data_);
        fs::remove_all(xdg_ / "norvane");
        fs::create_directories(old / "save/icons");
        tvk_test::write_bytes((old / "save/card0.ps2").string(), card);
        tvk_test::write_bytes((old / "save/icons/a.ico").string(), {1, 2, 3});
        tvk_test::write_bytes((old / "display.ini").string(), {'f', 'i', 'l', 't', 'e', 'r'});
        fs::create_directories(data_ / "mods");
        tvk_test::run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                      "z.writestr('0123456789abcdef.png', b'x'); z.close()\" '" +
                      (data_ / "mods/P.zip").string() + "'");
        tvk_test::write_bytes((data_ / "launcher.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
        if (!mods_state.empty())
            tvk_test::write_bytes((data_ / "mods.ini").string(),
                                  std::vector<uint8_t>(mods_state.begin(), mods_state.end()));
    };
    const std::string env = "SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=" + quote((dir_ / "run").string()) +
                            " PS2_LAUNCHER_SCRIPT=wait ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" +
                            quote(FULL_DISK_SHIM);
    fs::create_directories(dir_ / "run");

    // With room: what the start writes, and how many writes it takes.
    lay_out("");
    Result r = corvel("", env + " TVK_FULL_COUNT=1");
    ASSERT_EQ(r.status, 0) << r.out;
    const size_t at = r.out.find("full-disk shim: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const int writes = std::atoi(r.out.c_str() + at + 16);
    ASSERT_GE(writes, 4) << r.out;
    const std::string new_ini = slurp(data_ / "launcher.ini"), new_state = slurp(data_ / "mods.ini");
    ASSERT_NE(new_ini, ini);
    std::string old_state = new_state;
    ASSERT_NE(old_state.find("=1\n"), std::string::npos) << old_state;
    old_state.replace(old_state.find("=1\n"), 3, "=0\n");

    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("disk full from write " + std::to_string(n));
        lay_out(old_state);
        r = corvel("", env + " TVK_FULL_AT=" + std::to_string(n));
        EXPECT_EQ(r.status, 0) << r.out;
        const std::string now_ini = slurp(data_ / "launcher.ini"), now_state = slurp(data_ / "mods.ini");
        EXPECT_TRUE(now_ini == ini || now_ini == new_ini) << now_ini;
        EXPECT_TRUE(now_state == old_state || now_state == new_state) << now_state;
        if (fs::exists(data_ / "save")) {
            EXPECT_TRUE(tvk_test::read_bytes((data_ / "save/card0.ps2").string()) == card);
            EXPECT_EQ(fs::file_size(data_ / "save/icons/a.ico"), 3u);
        } else {
            EXPECT_NE(r.out.find("copie impossible: " + (old / "save").string()), std::string::npos) << r.out;
        }
        if (fs::exists(data_ / "display.ini")) {
            EXPECT_EQ(slurp(data_ / "display.ini"), "filter");
        }
        for (const auto& e : fs::directory_iterator(data_))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
        // Room again: the rest comes over.
        r = corvel("", env);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(tvk_test::read_bytes((data_ / "save/card0.ps2").string()) == card);
        EXPECT_EQ(slurp(data_ / "display.ini"), "filter");
    }

    // A choice made in the window on a full disk (the export switch of the
    // Mods screen) is said not saved, and the file keeps the one before.
    const std::string before = slurp(data_ / "launcher.ini");
    r = corvel("", env.substr(0, env.find(" PS2_LAUNCHER_SCRIPT=")) + " PS2_LAUNCHER_SCRIPT=down,down,down,ok,down,down,"
               "ok,wait LD_PRELOAD=" + quote(FULL_DISK_SHIM) + " ASAN_OPTIONS=verify_asan_link_order=0 TVK_FULL_AT=1");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("corvel: " + (data_ / "launcher.ini").string() + ": " + std::strerror(ENOSPC) + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(slurp(data_ / "launcher.ini"), before);
}

// The older data folder as players leave it: items of the wrong kind, dangling
// links, a folder half carried over by a start that was cut short.
TEST_F(Corvel, CarryOverTakesOnlyWhatFits) {
    const fs::path old = xdg_ / "norvane/tvk-vesk";
    fs::create_directories(old / "launcher.ini");  // a folder where the settings file belongs
    tvk_test::write_bytes((old / "launcher.ini/x").string(), {'x'});
    tvk_test::write_bytes((old / "save").string(), {'s'});  // a file where the cards' folder belongs
    fs::create_symlink(dir_ / "nowhere", old / "gamecontrollerdb.txt");
    fs::create_directories(old / "mods");
    tvk_test::write_bytes((old / "mods/A.zip").string(), {'P', 'K'});
    fs::create_symlink(dir_ / "nowhere", old / "mods/gone.zip");
    ASSERT_EQ(mkfifo((old / "mods/pipe.zip").c_str(), 0644), 0);
    tvk_test::write_bytes((old / "display.ini").string(), {'d'});
    fs::create_directories(data_ / "mods.part/stale");  // left by a start cut short
    fs::create_symlink(dir_ / "elsewhere.ini", data_ / "display.ini");  // a dangling link of the player's

    Result r = corvel("--check-toolchain", "CC=false");
    EXPECT_NE(r.out.find("corvel: " + (old / "launcher.ini").string() + " n'est pas un fichier : pas repris\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("corvel: " + (old / "save").string() + " n'est pas un dossier : pas repris\n"),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(data_ / "launcher.ini"));
    EXPECT_FALSE(fs::exists(data_ / "save"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data_ / "gamecontrollerdb.txt")));
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere.ini"));  // nothing written through the link
    std::vector<std::string> mods;
    for (const auto& e : fs::directory_iterator(data_ / "mods"))
        mods.push_back(e.path().filename().string());
    EXPECT_EQ(mods, std::vector<std::string>{"A.zip"});
    EXPECT_FALSE(fs::exists(data_ / "mods.part"));
}

// corvel killed at several moments of a build. The steps it started may run
// on for a while (each leads its own process group); until the last of them
// ends, a new build of the folder is refused rather than share build-new with
// them. Then the next build starts afresh (over a build-new left with a folder
// inside) and the game folder it leaves is whole.
TEST_F(Corvel, KilledBuildLeavesNoHalfGame) {
    const std::string iso = quote(fixture("corvel_small.iso"));
    const std::string t = quote(tools_.string());
    // Each moment: the step made slow by a stand-in that notes its start and
    // sleeps first.
    struct Moment {
        const char* name;
        const char* tool;  // in the tools folder, or "cc" for the compiler
    } moments[] = {
        {"recompiling", "trennel"},
        {"compiling", "cc"},
        {"verifying", "halvard"},
    };
    const std::string busy = "corvel: Une autre compilation du jeu utilise deja ce dossier de donnees";
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        std::string env = "TVK_JOBS=2";
        const std::string real = std::strcmp(m.tool, "trennel") == 0   ? TRENNEL_PATH
                                 : std::strcmp(m.tool, "halvard") == 0 ? HALVARD_PATH
                                                                       : "cc";
        const fs::path slow = dir_ / (std::string("slow-") + m.tool);
        const fs::path mark = dir_ / (std::string("started-") + m.tool);
        write_script(slow, "touch " + quote(mark.string()) + "\nsleep 2\nexec " + real + " \"$@\"\n");
        if (std::strcmp(m.tool, "cc") == 0) {
            env += " CC=" + quote(slow.string());
        } else {
            fs::remove(tools_ / m.tool);
            fs::create_symlink(slow, tools_ / m.tool);
        }
        // The killed one is corvel itself ($p), not a shell around it.
        Result r = shell("true\n(exec " + corvel_command("--build " + iso, env) + ") >/dev/null 2>&1 & p=$!\n" +
                         "i=0; until [ -e " + quote(mark.string()) +
                         " ] || [ $i -ge 400 ]; do sleep 0.05; i=$((i+1)); done\n" +
                         "kill -9 $p; wait $p\n" + corvel_command("--build " + iso) + " 2>&1; echo \"second=$?\"");
        EXPECT_NE(r.out.find(busy), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("second=3"), std::string::npos) << r.out;
        if (std::strcmp(m.tool, "cc") != 0) {
            fs::remove(tools_ / m.tool);
            fs::create_symlink(real, tools_ / m.tool);
        }
        // Once the killed build's steps are gone (bounded), the next one runs.
        fs::create_directories(data_ / "build-new/left/behind");
        r = shell("i=0; until " + corvel_command("--build " + iso) + " >out.txt 2>&1; do [ $? -ne 3 ] && break; " +
                  "[ $i -ge 200 ] && break; sleep 0.1; i=$((i+1)); done; cat out.txt");
        ASSERT_NE(r.out.find("bibliotheque: "), std::string::npos) << r.out;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(data_ / "game"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"build.stamp", "game.so", "image.bin", "recomp.json", "vu1.json"}));
        EXPECT_FALSE(fs::exists(data_ / "build-new"));
    }
}

// Build steps that cannot run: each ends the build with the step's French
// line and the system's reason under it, and the old game folder stays.
TEST_F(Corvel, BuildStepsThatCannotStart) {
    const std::string iso = quote(fixture("corvel_small.iso"));
    fs::create_directories(data_ / "game");
    tvk_test::write_bytes((data_ / "game/game.so").string(), {1, 2, 3});
    const std::string enoent = std::strerror(ENOENT), eacces = std::strerror(EACCES);
    Result r = corvel("--build " + iso, "CC=/nonexistent/cc");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("corvel: Echec de la compilation : le programme n'a pas pu demarrer.\n/nonexistent/cc: "
                         "posix_spawn() failed: " + enoent + "\n"),
              std::string::npos)
        << r.out;
    fs::remove(tools_ / "quorrel");
    write_script(tools_ / "quorrel", "exit 0\n");
    fs::permissions(tools_ / "quorrel", fs::perms::owner_read);
    r = corvel("--build " + iso);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("corvel: Echec de la recompilation des microprogrammes VU1 : le programme n'a pas pu "
                         "demarrer.\n" + (tools_ / "quorrel").string() + ": posix_spawn() failed: " + eacces + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(fs::file_size(data_ / "game/game.so"), 3u);
}

// The launcher's own variables set to bad values on a scripted window: never
// a crash or a hang, one of the documented statuses, and a size it does not
// take named in one line. TVK_SETTINGS_SEEDS=first:count draws other seeds.
TEST_F(Corvel, BadEnvironmentValuesNeverBreakTheWindow) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0644), 0);
    // A device of the test's own, never the machine's /dev/zero.
    if (geteuid() == 0) {
        ASSERT_EQ(mknod((dir_ / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
    }
    const std::vector<std::string> values = {
        "", " ", "-1", "+1", "007", "0x10", "nan", "18446744073709551616", "abc", "1abc", "\xff\xfe", "a\nb",
        std::string(3000, 'x'), "0x0", "-5x800", "99999999999x800", "1280x800junk", "1x1", "64x48",
        "100000x100000", (dir_ / "folder").string(), (dir_ / "fifo").string(), (dir_ / "zero").string(),
        (dir_ / "missing/file").string(), "ok,ok,back,back,quit", "key@F11,wait", "wait,wait,wait",
    };
    const char* const vars[] = {"PS2_LAUNCHER_DESKTOP", "PS2_LAUNCHER_SNAP_DIR", "PS2_LAUNCHER_SCRIPT", "SteamDeck",
                                "PS2_LAUNCHER_TOOLS", "XDG_DATA_HOME"};
    uint32_t first = 1, count = 1;
    const char* seeds = std::getenv("TVK_SETTINGS_SEEDS");
    if (seeds) {
        first = static_cast<uint32_t>(std::strtoul(seeds, nullptr, 10));
        const char* colon = std::strchr(seeds, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
    for (uint32_t seed = first; seed < first + count; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::string> all = values;
        for (int i = 0; i < (seeds ? 6 : 2); ++i) {
            std::string s;
            for (uint32_t n = rng() % 20; n > 0; --n)
                s += "0123456789x-+,@ wait\n\xff"[rng() % 22];
            all.push_back(s);
        }
        for (const char* var : vars)
            for (const std::string& value : all) {
                // CI takes every value for the size and some of them for the rest.
                if (!seeds && std::strcmp(var, "PS2_LAUNCHER_DESKTOP") != 0 && rng() % 6 != 0)
                    continue;
                std::string env = std::string(var) + "=" + quote(value);
                if (std::strcmp(var, "PS2_LAUNCHER_SCRIPT") != 0)
                    env += " PS2_LAUNCHER_SCRIPT=wait,wait";
                const Result r = corvel("", env, "timeout -s KILL 20");
                const std::string what = std::string(var) + "=" + value.substr(0, 60) + " (seed " +
                                         std::to_string(seed) + ") gave " + std::to_string(r.status) + "\n" +
                                         r.out.substr(0, 2000);
                ASSERT_TRUE(r.status == 0 || r.status == 1) << what;
                ASSERT_LT(r.out.size(), 64u << 10) << what;
                std::smatch m;
                static const std::regex size_re("([1-9][0-9]{0,8})x([1-9][0-9]{0,8})");
                if (std::strcmp(var, "PS2_LAUNCHER_DESKTOP") == 0 && !value.empty() &&
                    !(std::regex_match(value, m, size_re))) {
                    ASSERT_NE(r.out.find("corvel: PS2_LAUNCHER_DESKTOP="), std::string::npos) << what;
                }
            }
    }
    // A tools folder too long to keep was cut to another folder, whose
    // programs would have run.
    Result t = corvel("--check-toolchain", "PS2_LAUNCHER_TOOLS=" + quote(std::string(1100, '/')));
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.out, "corvel: PS2_LAUNCHER_TOOLS trop long (au plus 1023 caracteres)\n");
    t = corvel("--check-toolchain", "PS2_LAUNCHER_TOOLS=" + quote(std::string(1018, '/')));
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.out.rfind("corvel: dossier des outils trop long: ", 0), 0u) << t.out;
    // A job count it does not take is named as the build starts, which the
    // stand-in compiler then ends.
    const Result r = corvel("--build " + quote(fixture("corvel_small.iso")), "TVK_JOBS=abc CC=false");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("corvel: TVK_JOBS=abc ignored (1 or more)\n"), std::string::npos) << r.out;
}

// The build: trennel and quorrel side by side, 14 compiles in parallel (as many
// at once as the processors and the memory allow), the link, halvard's check of
// the library, then the new folder replaces "game".
// A polled state machine: nothing here waits for a child that still runs.
#include "launcher/launcher.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const char* g_march = "-march=native";
static bool g_march_generic = false;
static int g_log = -1;
static int g_log_error = 0;
static int g_build_lock = -1;

void march_fallback() {
    g_march = "-march=x86-64";
    g_march_generic = true;
}
bool march_is_generic() { return g_march_generic; }
const char* march_flag() { return g_march; }

static void log_bytes(const char* p, size_t n) {
    if (g_log < 0)
        return;
    while (n) {
        ssize_t w = write(g_log, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (!g_log_error)
                g_log_error = w < 0 ? errno : EIO;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

bool log_open(const char* path) {
    log_close();
    g_log = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    g_log_error = g_log < 0 ? errno : 0;
    return g_log >= 0;
}
void log_close() {
    if (g_log >= 0)
        close(g_log);
    g_log = -1;
}
void log_write(const char* text) { log_bytes(text, std::strlen(text)); }
int log_error() { return g_log_error; }

void log_command(const char* const* argv) {
    if (g_log < 0)
        return;
    char line[2048];
    size_t len = 0;
    line[0] = '+';
    len = 1;
    for (int i = 0; argv[i]; ++i) {
        int n = std::snprintf(line + len, sizeof line - len, " %s", argv[i]);
        if (n < 0 || len + static_cast<size_t>(n) >= sizeof line) {
            len = sizeof line - 1;
            break;
        }
        len += static_cast<size_t>(n);
    }
    line[len++] = '\n';
    log_bytes(line, len);
}

// ---- A full disk ----

static bool is_full_disk(int err) { return err == ENOSPC || err == EDQUOT; }

int text_names_full_disk(const char* text, size_t length) {
    // The texts a tool prints for the two errors: the C library's own, and
    // those of the user's language, which the build's children inherit.
    struct Name {
        int err;
        char text[128];
    };
    static Name names[4];
    static int count = -1;
    if (count < 0) {
        count = 0;
        for (const char* which : {"C", ""}) {
            locale_t loc = newlocale(LC_ALL_MASK, which, static_cast<locale_t>(nullptr));
            if (loc == static_cast<locale_t>(nullptr))
                continue;
            for (int err : {ENOSPC, EDQUOT}) {
                const char* t = strerror_l(err, loc);
                bool known = false;
                for (int i = 0; i < count; ++i)
                    known = known || std::strcmp(names[i].text, t) == 0;
                if (!known && t[0] && std::strlen(t) < sizeof names[0].text) {
                    names[count].err = err;
                    std::snprintf(names[count].text, sizeof names[count].text, "%s", t);
                    ++count;
                }
            }
            freelocale(loc);
        }
    }
    for (int i = 0; i < count; ++i)
        if (memmem(text, length, names[i].text, std::strlen(names[i].text)))
            return names[i].err;
    return 0;
}

void room_text(uint64_t bytes, char* buf, size_t capacity) {
    const unsigned long long kib = (bytes + 1023) / 1024;
    if (kib < 10240)
        std::snprintf(buf, capacity, "%llu Kio", kib);
    else if (kib < 10240ull * 1024)
        std::snprintf(buf, capacity, "%llu Mio", (kib + 512) / 1024);
    else
        std::snprintf(buf, capacity, "%llu Gio", (kib + 512 * 1024) / (1024 * 1024));
}

// ---- The build lock ----

int build_lock_take(const char* data) {
    build_lock_release();
    char path[kPathCap];
    if (!path_join(path, sizeof path, data, "build.lock"))
        return ENAMETOOLONG;
    // Left open across the build's children on purpose: the lock lives as
    // long as any of them, so the steps of a launcher that was killed keep the
    // folder until they end, and no later build shares build-new with them.
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0)
        return errno;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        return err == EWOULDBLOCK ? kBuildLockHeld : err;
    }
    g_build_lock = fd;
    return 0;
}

void build_lock_release() {
    if (g_build_lock >= 0)
        close(g_build_lock);
    g_build_lock = -1;
}

int compiler_choose(const char* embedded, const char* cc, const char* prefix[2]) {
    if (embedded && *embedded) {
        prefix[0] = embedded;
        prefix[1] = "cc";
        return 2;
    }
    prefix[0] = cc && *cc ? cc : "cc";
    prefix[1] = nullptr;
    return 1;
}

void compiler_display(const char* const prefix[2], int count, char* buf, size_t capacity) {
    if (count == 2)
        std::snprintf(buf, capacity, "%s %s", prefix[0], prefix[1]);
    else
        std::snprintf(buf, capacity, "%s", prefix[0]);
}

int compile_args(const char* const* prefix, int count, const char* headers, const char* source, const char* object,
                 char* include, size_t include_cap, const char** argv) {
    int n = std::snprintf(include, include_cap, "-I%s", headers);
    if (n < 0 || static_cast<size_t>(n) >= include_cap)
        return 0;
    int k = 0;
    for (int i = 0; i < count; ++i)
        argv[k++] = prefix[i];
    for (const char* a : {"-std=c11", "-O2", "-w", march_flag(), "-ffp-contract=off", "-fPIC", "-fvisibility=hidden"})
        argv[k++] = a;
    argv[k++] = include;
    argv[k++] = "-c";
    argv[k++] = source;
    argv[k++] = "-o";
    argv[k++] = object;
    argv[k] = nullptr;
    return k;
}

int link_args(const char* const* prefix, int count, const char* const* objects, int object_count, const char* extra,
              const char* output, const char** argv, int capacity) {
    if (capacity < count + object_count + (extra ? 5 : 4))
        return 0;
    int k = 0;
    for (int i = 0; i < count; ++i)
        argv[k++] = prefix[i];
    argv[k++] = "-shared";
    for (int i = 0; i < object_count; ++i)
        argv[k++] = objects[i];
    if (extra)
        argv[k++] = extra;
    argv[k++] = "-o";
    argv[k++] = output;
    argv[k] = nullptr;
    return k;
}

// ---- Children ----

// Every build step leads its own process group, so cancelling a build also
// ends what a compiler driver started (cc1, as, ld) and not only the driver.
struct ChildRun {
    pid_t pid;
    int out;  // read end of the child's standard output and error, non-blocking
    bool own_group;
    // The output's last bytes, so that a text split between two reads is found.
    char tail[128];
    size_t tail_length;
};

bool child_start(ChildProcess* child, const char* const* argv, SDL_Environment* env, const char* label,
                 bool own_group) {
    std::memset(child, 0, sizeof *child);
    std::snprintf(child->label, sizeof child->label, "%s", label);
    log_command(argv);
    auto failed = [&](int err) {
        std::snprintf(child->line, sizeof child->line, "%s: posix_spawn() failed: %s", argv[0], std::strerror(err));
        return false;
    };
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return failed(errno);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    // The child starts with the default signal actions and an empty mask, as a
    // program run from a shell does; a build step's group is its own (id 0: its pid).
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (own_group) {
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);
    char** envp = SDL_GetEnvironmentVariables(env ? env : SDL_GetEnvironment());
    pid_t pid = 0;
    int err = envp ? posix_spawnp(&pid, argv[0], &actions, &attr, const_cast<char* const*>(argv), envp) : ENOMEM;
    SDL_free(envp);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(pipe_fds[1]);
    if (err != 0) {
        close(pipe_fds[0]);
        return failed(err);
    }
    fcntl(pipe_fds[0], F_SETFL, fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);
    child->process = new ChildRun{pid, pipe_fds[0], own_group, {}, 0};
    return true;
}

void child_pump(ChildProcess* child) {
    if (!child->process || child->process->out < 0)
        return;
    char buf[4096];
    for (;;) {
        ssize_t n = read(child->process->out, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0) {  // every writer has gone
                close(child->process->out);
                child->process->out = -1;
            }
            break;
        }
        // game.log is read while the game runs: every piece goes out at once.
        log_bytes(buf, static_cast<size_t>(n));
        if (!child->full_disk) {
            ChildRun* run = child->process;
            char seen[sizeof run->tail + sizeof buf];
            std::memcpy(seen, run->tail, run->tail_length);
            std::memcpy(seen + run->tail_length, buf, static_cast<size_t>(n));
            const size_t length = run->tail_length + static_cast<size_t>(n);
            child->full_disk = text_names_full_disk(seen, length);
            run->tail_length = length < sizeof run->tail ? length : sizeof run->tail;
            std::memcpy(run->tail, seen + length - run->tail_length, run->tail_length);
        }
        for (ssize_t i = 0; i < n; ++i) {
            // A newline ends the line; its text stays until the next character.
            if (buf[i] == '\n') {
                child->line_length = 0;
            } else if (child->line_length < 159) {
                child->line[child->line_length++] = buf[i];
                child->line[child->line_length] = 0;
            }
        }
    }
}

static void child_release(ChildProcess* child) {
    if (child->process->out >= 0)
        close(child->process->out);
    delete child->process;
    child->process = nullptr;
}

// The exit code, or minus the signal that ended the child.
static int exit_code(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -255;
}

bool child_collect(ChildProcess* child, int* status) {
    if (!child->process)
        return false;
    int raw = 0;
    pid_t r;
    do
        r = waitpid(child->process->pid, &raw, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return false;
    child_pump(child);
    child_release(child);
    *status = r < 0 ? -255 : exit_code(raw);
    return true;
}

void child_kill(ChildProcess* child) {
    if (!child->process)
        return;
    pid_t pid = child->process->pid;
    kill(child->process->own_group ? -pid : pid, SIGKILL);
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    child_release(child);
}

// ---- Jobs ----

int build_cpu_limit() {
    int cpus = 0;
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cpus = CPU_COUNT(&set);
    if (cpus < 1)
        cpus = SDL_GetNumLogicalCPUCores();
    // The developer's cap on parallel work, the one ./tvk and its scripts use.
    if (const char* cap = SDL_getenv("TVK_JOBS")) {
        char* end = nullptr;
        long n = std::strtol(cap, &end, 10);
        if (end != cap && *end == 0 && n >= 1) {
            if (n < cpus)
                cpus = static_cast<int>(n);
        } else if (*cap) {
            std::fprintf(stderr, "corvel: TVK_JOBS=%s ignored (1 or more)\n", cap);
        }
    }
    return cpus < 1 ? 1 : cpus > kSlots ? kSlots : cpus;
}

int build_memory_limit(int jobs, uint64_t largest_source, uint64_t available) {
    if (available == 0)
        return jobs;
    // gcc at -O2 needs about 160 times the C text (1.5 GB for a 9.7 MB part)
    // and about 128 MiB to start.
    const uint64_t each = largest_source * 160 + (uint64_t(128) << 20);
    uint64_t fit = available / each;
    if (fit < 1)
        fit = 1;
    return fit < static_cast<uint64_t>(jobs) ? static_cast<int>(fit) : jobs;
}

uint64_t memory_available() {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f)
        return 0;
    char line[256];
    uint64_t kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemAvailable: %" SCNu64 " kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib * 1024;
}

// ---- The build ----

// The error line and the line under it (the failing tool's last line, or
// what the error leaves out), both written to the log.
static void fail_with(BuildJob* job, int failure, const char* error, const char* detail) {
    std::snprintf(job->error, sizeof job->error, "%s", error);
    if (detail)
        std::snprintf(job->status, sizeof job->status, "%s", detail);
    job->failure = failure;
    job->state = kBuildFailed;
    log_write(job->error);
    log_write("\n");
    if (detail && detail[0]) {
        log_write(detail);
        log_write("\n");
    }
}

static void fail(BuildJob* job, const char* error) { fail_with(job, kBuildFailStep, error, nullptr); }

// The data folder, which holds the build folder.
static void data_folder(const BuildJob* job, char* buf, size_t capacity) {
    std::snprintf(buf, capacity, "%s", job->build_dir);
    path_dirname(buf);
}

// Bytes the files of a folder take on the disk, one level deep.
static uint64_t folder_usage(const char* path) {
    DIR* d = opendir(path);
    if (!d)
        return 0;
    uint64_t used = 0;
    while (const dirent* e = readdir(d)) {
        struct stat st;
        if (e->d_name[0] != '.' && fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            used += static_cast<uint64_t>(st.st_blocks) * 512;
    }
    closedir(d);
    return used;
}

// The room the last successful build took at its largest (all sources,
// objects and the library), as its stamp tells; 0 when unknown.
static uint64_t last_build_room(const BuildJob* job) {
    char path[kPathCap], v[32];
    path_join(path, sizeof path, job->game_dir, "build.stamp");
    char* text = static_cast<char*>(SDL_LoadFile(path, nullptr));
    const uint64_t room = text && ini_get(text, "build_room", v, sizeof v) ? std::strtoull(v, nullptr, 10) : 0;
    SDL_free(text);
    return room;
}

// The disk of the data folder is full: the error names it, the folder and the
// system's reason; the line under it the room left, the room the build had
// taken and, when an earlier build told, the room it needs.
static void fail_full_disk(BuildJob* job, int err) {
    char data[kPathCap], left[32] = "?", used[32], need[32] = "";
    data_folder(job, data, sizeof data);
    struct statvfs vfs;
    if (statvfs(data, &vfs) == 0)
        room_text(static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize, left, sizeof left);
    room_text(folder_usage(job->build_dir), used, sizeof used);
    if (const uint64_t room = last_build_room(job))
        room_text(room, need, sizeof need);
    char e[sizeof job->error], d[sizeof job->status];
    std::snprintf(e, sizeof e, "Disque plein : plus de place pour la compilation dans %s (%s).", data,
                  std::strerror(err));
    if (need[0])
        std::snprintf(d, sizeof d, "Il reste %s ; la compilation en a pris %s et il lui en faut environ %s en tout.",
                      left, used, need);
    else
        std::snprintf(d, sizeof d, "Il reste %s ; la compilation en a pris %s et il lui en faut davantage.", left,
                      used);
    fail_with(job, kBuildFailNoSpace, e, d);
}

// A failed file operation of the launcher itself: the French sentence, then
// the system's reason; a full disk says so.
static void fail_errno(BuildJob* job, int err, const char* sentence) {
    if (is_full_disk(err)) {
        fail_full_disk(job, err);
        return;
    }
    char e[sizeof job->error];
    std::snprintf(e, sizeof e, "%s (%s)", sentence, std::strerror(err));
    fail(job, e);
}

// After a step failed: the full disk that caused it, or 0. The tool named the
// error, a write into build.log met it, or the disk has almost nothing left
// (a compiler removes what it wrote when it fails, so a little room comes back).
static int full_disk_after(const BuildJob* job, const ChildProcess* failed) {
    if (failed && failed->full_disk)
        return failed->full_disk;
    if (is_full_disk(log_error()))
        return log_error();
    char data[kPathCap];
    data_folder(job, data, sizeof data);
    struct statvfs vfs;
    if (statvfs(data, &vfs) == 0 && static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize < (uint64_t(1) << 20))
        return ENOSPC;
    return 0;
}

// A failed step: a full disk says so; otherwise one French sentence naming the
// step, and the tool's own last line under it.
static void fail_step(BuildJob* job, const ChildProcess* c, bool started) {
    if (int err = full_disk_after(job, c)) {
        fail_full_disk(job, err);
        return;
    }
    const char* vowels = "aeiouAEIOU";
    const bool elide = c->label[0] && std::strchr(vowels, c->label[0]);
    char e[sizeof job->error];
    std::snprintf(e, sizeof e, started ? "Echec de %s%s : voir build.log." : "Echec de %s%s : le programme n'a pas pu demarrer.",
                  elide ? "l'" : "la ", c->label);
    fail_with(job, kBuildFailStep, e, c->line);
}

static void kill_all(BuildJob* job) {
    for (auto& c : job->children)
        child_kill(&c);
    job->running = 0;
}

// A path handed to a tool never reads as one of its options.
static std::string as_operand(const char* path) { return path[0] == '-' ? std::string("./") + path : path; }

void build_start(const ToolPaths* paths, BuildJob* job, const char* image) {
    std::memset(job, 0, sizeof *job);
    std::snprintf(job->iso, sizeof job->iso, "%s", image);
    path_join(job->build_dir, sizeof job->build_dir, paths->data, "build-new");
    path_join(job->game_dir, sizeof job->game_dir, paths->data, "game");
    job->prefix_count = compiler_choose(paths->compiler, SDL_getenv("CC"), job->prefix);
    compiler_display(job->prefix, job->prefix_count, job->compiler_display, sizeof job->compiler_display);
    job->start_time = SDL_GetTicks();
    job->job_limit = build_cpu_limit();
    for (int& u : job->slot_unit)
        u = -1;
    // Nothing of a refused build goes into a log: the one open may be the other build's.
    log_close();

    // One build at a time in a data folder: a second one would empty build-new
    // and build.log under the first.
    const int locked = build_lock_take(paths->data);
    if (locked == kBuildLockHeld) {
        fail_with(job, kBuildFailBusy,
                  "Une autre compilation du jeu utilise deja ce dossier de donnees : attends qu'elle finisse.",
                  paths->data);
        return;
    }
    if (locked != 0) {
        char e[sizeof job->error];
        std::snprintf(e, sizeof e, "dossier de donnees %s inutilisable", paths->data);
        fail_errno(job, locked, e);
        return;
    }
    stamp_fill(paths, image, job->compiler_display, &job->stamp);

    char path[kPathCap];
    path_join(path, sizeof path, paths->data, "build.log");
    log_open(path);

    remove_folder(job->build_dir);
    if (mkdir(job->build_dir, 0755) != 0) {
        char e[sizeof job->error];
        std::snprintf(e, sizeof e, "dossier %s: impossible a creer", job->build_dir);
        fail_errno(job, errno, e);
        return;
    }

    job->env = SDL_CreateEnvironment(true);
    char cache[kPathCap];
    path_join(cache, sizeof cache, paths->data, "zig-cache");
    SDL_SetEnvironmentVariable(job->env, "ZIG_GLOBAL_CACHE_DIR", cache, true);
    SDL_SetEnvironmentVariable(job->env, "ZIG_LOCAL_CACHE_DIR", cache, true);
    if (paths->compiler_lib[0])
        SDL_SetEnvironmentVariable(job->env, "ZIG_LIB_DIR", paths->compiler_lib, true);

    char trennel[kPathCap], quorrel[kPathCap], module[kPathCap], image_out[kPathCap], report[kPathCap],
        vu1[kPathCap], vu1_report[kPathCap];
    path_join(trennel, sizeof trennel, paths->tools, "trennel");
    path_join(quorrel, sizeof quorrel, paths->tools, "quorrel");
    path_join(module, sizeof module, job->build_dir, "module.c");
    path_join(image_out, sizeof image_out, job->build_dir, "image.bin");
    path_join(report, sizeof report, job->build_dir, "recomp.json");
    path_join(vu1, sizeof vu1, job->build_dir, "vu1.c");
    path_join(vu1_report, sizeof vu1_report, job->build_dir, "vu1.json");
    std::string disc = as_operand(image);
    // The disassembly comments would only lengthen every compile.
    const char* ee[] = {trennel, disc.c_str(), "--select", "all", "--out", module, "--split", "8",
                        "--image-out", image_out, "--report", report, "--no-comments", nullptr};
    const char* vu[] = {quorrel, disc.c_str(), "--out", vu1, "--split", "6", "--report", vu1_report, nullptr};
    bool ok = child_start(&job->children[0], ee, job->env, "recompilation du code du jeu (EE)", true);
    int failed = 0;
    if (ok) {
        ok = child_start(&job->children[1], vu, job->env, "recompilation des microprogrammes VU1", true);
        failed = 1;
    }
    if (ok) {
        job->state = kBuildRecompiling;
        job->running = 2;
        std::snprintf(job->status, sizeof job->status, "Recompilation statique du jeu...");
        return;
    }
    fail_step(job, &job->children[failed], false);
    kill_all(job);
}

void build_launch_compiles(const ToolPaths* paths, BuildJob* job) {
    while (job->running < job->job_limit && job->next_unit < job->units) {
        int slot = -1;
        for (int i = 0; i < kSlots; ++i)
            if (!job->children[i].process) {
                slot = i;
                break;
            }
        if (slot < 0)
            return;
        int unit = job->next_unit++;
        const char* argv[24];
        if (!compile_args(job->prefix, job->prefix_count, paths->headers, job->sources[unit], job->objects[unit],
                          job->include_args[slot], sizeof job->include_args[slot], argv) ||
            !child_start(&job->children[slot], argv, job->env, "compilation", true)) {
            fail_step(job, &job->children[slot], false);
            kill_all(job);
            return;
        }
        job->slot_unit[slot] = unit;
        ++job->running;
    }
}

// Collects the children that ended. A failed compile under -march=native restarts
// every compile for a generic processor; any other failure ends the build. False
// when the step is over.
static bool collect_children(const ToolPaths* paths, BuildJob* job) {
    for (int i = 0; i < kSlots; ++i) {
        ChildProcess* c = &job->children[i];
        if (!c->process)
            continue;
        child_pump(c);
        int status = 0;
        if (!child_collect(c, &status))
            continue;
        --job->running;
        // No other processor flag makes room on a full disk.
        if (status != 0 && job->state == kBuildCompiling && !march_is_generic() && !full_disk_after(job, c)) {
            std::fprintf(stderr, "corvel: compilation failed with -march=native (code %d), again for a generic processor\n",
                         status);
            log_write("# -march=native a echoue : nouvel essai pour un processeur generique\n");
            march_fallback();
            kill_all(job);
            job->next_unit = 0;
            job->finished_units = 0;
            for (int& u : job->slot_unit)
                u = -1;
            job->state = kBuildCompiling;
            build_launch_compiles(paths, job);
            return false;
        }
        if (status != 0) {
            fail_step(job, c, true);
            kill_all(job);
            return false;
        }
        if (job->state == kBuildCompiling)
            ++job->finished_units;
        job->slot_unit[i] = -1;
    }
    return true;
}

// The recompilers are done: every C part must be there. False when one is missing.
static bool prepare_compiles(BuildJob* job) {
    job->units = 0;
    for (int u = 0; u < kUnits; ++u) {
        char name[32];
        if (u < 8)
            std::snprintf(name, sizeof name, "module.%d.c", u);
        else
            std::snprintf(name, sizeof name, "vu1.%d.c", u - 8);
        path_join(job->sources[u], sizeof job->sources[u], job->build_dir, name);
        std::snprintf(job->objects[u], sizeof job->objects[u], "%s.o", job->sources[u]);
        if (!is_file(job->sources[u])) {
            if (int err = full_disk_after(job, nullptr)) {
                fail_full_disk(job, err);
                return false;
            }
            char e[sizeof job->error];
            std::snprintf(e, sizeof e, "fichier attendu absent: %s%s", job->sources[u], "");
            fail(job, e);
            return false;
        }
        ++job->units;
    }
    // A large program's compiles need much memory each: run fewer at once
    // rather than run out of it.
    uint64_t largest = 0;
    for (int u = 0; u < job->units; ++u) {
        SDL_PathInfo info;
        if (SDL_GetPathInfo(job->sources[u], &info) && info.size > largest)
            largest = info.size;
    }
    job->job_limit = build_memory_limit(job->job_limit, largest, memory_available());
    job->state = kBuildCompiling;
    std::snprintf(job->status, sizeof job->status, "Compilation native (%s, %d tache%s)...", job->compiler_display,
                  job->job_limit, job->job_limit == 1 ? "" : "s");
    return true;
}

// Starts the next compiles; once every object is there, the link.
static void compile_then_link(const ToolPaths* paths, BuildJob* job) {
    build_launch_compiles(paths, job);
    if (job->state == kBuildFailed || job->finished_units != job->units || job->running != 0)
        return;
    const char* objects[kUnits];
    for (int u = 0; u < job->units; ++u)
        objects[u] = job->objects[u];
    char out[kPathCap];
    path_join(out, sizeof out, job->build_dir, "game.so");
    const char* argv[40];
    link_args(job->prefix, job->prefix_count, objects, job->units,
              paths->link_extra[0] ? paths->link_extra : nullptr, out, argv, 40);
    if (child_start(&job->children[0], argv, job->env, "edition de liens", true)) {
        job->state = kBuildLinking;
        job->running = 1;
        std::snprintf(job->status, sizeof job->status, "Edition de liens de game.so...");
    } else {
        fail_step(job, &job->children[0], false);
    }
}

// halvard checks the linked library before it replaces the game.
static void start_verification(const ToolPaths* paths, BuildJob* job) {
    char lib[kPathCap], halvard[kPathCap];
    path_join(lib, sizeof lib, job->build_dir, "game.so");
    path_join(halvard, sizeof halvard, paths->tools, "halvard");
    SDL_SetEnvironmentVariable(job->env, "PS2_RUNNER_GAMELIB", lib, true);
    const char* argv[] = {halvard, "--check-lib", nullptr};
    if (child_start(&job->children[0], argv, job->env, "verification de game.so", true)) {
        job->state = kBuildVerifying;
        job->running = 1;
        std::snprintf(job->status, sizeof job->status, "Verification de la bibliotheque...");
    } else {
        fail_step(job, &job->children[0], false);
    }
}

// Writes the whole text to a new file; 0, or the error of the write that failed.
static int save_text(const char* path, const char* text, size_t length) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int err = 0;
    while (length && !err) {
        ssize_t w = write(fd, text, length);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            err = w < 0 ? errno : EIO;
        } else {
            text += w;
            length -= static_cast<size_t>(w);
        }
    }
    if (close(fd) != 0 && !err)
        err = errno;
    return err;
}

// The verified build: sources and objects go, the stamp is written and the new
// folder takes the game folder's place.
static void install_build(BuildJob* job) {
    // The folder at its largest: what a later build needs on the disk.
    const uint64_t room = folder_usage(job->build_dir);
    for (int u = 0; u < job->units; ++u) {
        SDL_RemovePath(job->sources[u]);
        SDL_RemovePath(job->objects[u]);
    }
    char text[4096], path[kPathCap], lib[kPathCap];
    stamp_write(&job->stamp, text, sizeof text);
    path_join(lib, sizeof lib, job->build_dir, "game.so");
    const size_t used = std::strlen(text);
    const bool summed = library_stamp_write(lib, text + used, sizeof text - used);
    const size_t summed_length = std::strlen(text);
    std::snprintf(text + summed_length, sizeof text - summed_length, "build_room=%llu\n",
                  static_cast<unsigned long long>(room));
    path_join(path, sizeof path, job->build_dir, "build.stamp");
    char e[sizeof job->error];
    std::snprintf(e, sizeof e, "ecriture de %s impossible", path);
    if (!summed) {
        fail_errno(job, errno ? errno : EIO, e);
        return;
    }
    if (int err = save_text(path, text, std::strlen(text))) {
        fail_errno(job, err, e);
        return;
    }
    // The new folder and the old game swap places in one step, so that a
    // launcher killed here leaves one whole game folder or the other.
    const bool had_game = is_dir(job->game_dir);
    int swap_err = 0;
    if (had_game && renameat2(AT_FDCWD, job->build_dir, AT_FDCWD, job->game_dir, RENAME_EXCHANGE) != 0)
        swap_err = errno;
    if (had_game && swap_err == 0) {
        remove_folder(job->build_dir);  // the old game now
    } else if (had_game && swap_err != EINVAL && swap_err != ENOSYS) {
        std::snprintf(e, sizeof e, "renommage de %s impossible", job->build_dir);
        fail_errno(job, swap_err, e);
        return;
    } else {
        // Without the swap (a file system that has none): the old stamp goes
        // first, so a folder left half removed is never taken for a current build.
        char old_stamp[kPathCap];
        path_join(old_stamp, sizeof old_stamp, job->game_dir, "build.stamp");
        unlink(old_stamp);
        remove_folder(job->game_dir);
    }
    if ((!had_game || swap_err != 0) && rename(job->build_dir, job->game_dir) != 0) {
        std::snprintf(e, sizeof e, "renommage de %s impossible", job->build_dir);
        fail_errno(job, errno, e);
        return;
    }
    job->state = kBuildDone;
    std::snprintf(job->status, sizeof job->status, "Pret (%.0f s).",
                  static_cast<double>(SDL_GetTicks() - job->start_time) / 1000.0);
    log_write(job->status);
    log_write("\n");
}

void build_step(const ToolPaths* paths, BuildJob* job) {
    if (!collect_children(paths, job))
        return;
    if (job->state == kBuildRecompiling && job->running == 0 && !prepare_compiles(job))
        return;
    if (job->state == kBuildCompiling)
        compile_then_link(paths, job);
    else if (job->state == kBuildLinking && job->running == 0)
        start_verification(paths, job);
    else if (job->state == kBuildVerifying && job->running == 0)
        install_build(job);
}

void build_stop(BuildJob* job) {
    kill_all(job);
    if (job->env)
        SDL_DestroyEnvironment(job->env);
    job->env = nullptr;
    log_close();
    build_lock_release();
}

double build_progress(const BuildJob* job) {
    switch (job->state) {
    case kBuildRecompiling: return 0.05;
    case kBuildCompiling: return 0.1 + 0.85 * job->finished_units / (job->units ? job->units : 1);
    case kBuildLinking: return 0.96;
    case kBuildVerifying: return 0.98;
    case kBuildDone: return 1.0;
    default: return 0.0;
    }
}

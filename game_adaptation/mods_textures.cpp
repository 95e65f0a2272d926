// The textures of switched-on mods joined to a texture pack. Kept apart from
// the rest of the mods code: only programs that link the texture pack library
// pull it in.
#include "game_adaptation/ps2_mods.h"
#include "texture_replacement/ps2_texpack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxDepth = 32;
constexpr size_t kMaxNames = 1u << 20;

bool wanted(const std::string& rel) {
    if (rel == "textures.txt")
        return true;
    if (rel.size() < 5)
        return false;
    const char* s = rel.c_str() + rel.size() - 4;
    return s[0] == '.' && (s[1] | 0x20) == 'p' && (s[2] | 0x20) == 'n' && (s[3] | 0x20) == 'g';
}

// Lists the regular files below dir (taken over), as paths relative to the
// textures folder. Links are not followed: they could lead out of the mod or
// round in a loop.
void list_files(int dir, const std::string& prefix, int depth, std::vector<std::string>& out) {
    DIR* d = fdopendir(dir);
    if (!d) {
        close(dir);
        return;
    }
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        std::string rel = prefix + e->d_name;
        if (S_ISDIR(st.st_mode) && depth < kMaxDepth) {
            int sub = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                list_files(sub, rel + "/", depth + 1, out);
        } else if (S_ISREG(st.st_mode) && out.size() < kMaxNames && wanted(rel)) {
            out.push_back(rel);
        }
    }
    closedir(d);
}

// Opens the mod's textures folder part by part without following links;
// -1 when it is missing or reached through a link.
int open_textures(const Ps2Mod& m) {
    int dir = open(m.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string rest = m.textures;
    size_t at = 0;
    while (dir >= 0 && at <= rest.size()) {
        size_t slash = rest.find('/', at);
        if (slash == std::string::npos)
            slash = rest.size();
        std::string part = rest.substr(at, slash - at);
        int next = openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(dir);
        dir = next;
        at = slash + 1;
    }
    return dir;
}

} // namespace

extern "C" unsigned ps2_mods_add_textures(const Ps2Mod* mods, unsigned count, Ps2TexPack* pack, FILE* log) {
    if (!mods || !pack)
        return 0;
    unsigned total = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Ps2Mod& m = mods[i];
        if (!m.enabled)
            continue;
        char err[400] = "";
        uint32_t added;
        if (m.is_pack) {
            added = ps2_texpack_add_zip(pack, m.path, nullptr, err, sizeof err);
        } else if (!m.textures[0] || !ps2_mod_path_ok(m.textures)) {
            continue;
        } else if (m.is_zip) {
            added = ps2_texpack_add_zip(pack, m.path, m.textures, err, sizeof err);
        } else {
            std::string folder = std::string(m.path) + "/" + m.textures;
            std::vector<std::string> names;
            int dir = open_textures(m);
            if (dir >= 0)
                list_files(dir, "", 0, names);
            // The directory's own order differs between file systems and
            // copies; sorted, the lower file number (the one that wins among
            // files of one name) is the same everywhere, as in a zip made from
            // the folder in name order.
            std::sort(names.begin(), names.end());
            std::vector<const char*> ptrs;
            for (const std::string& n : names)
                ptrs.push_back(n.c_str());
            added = ps2_texpack_add_dir(pack, folder.c_str(), ptrs.empty() ? nullptr : ptrs.data(),
                                        static_cast<uint32_t>(ptrs.size()), err, sizeof err);
        }
        if (added == 0 && log)
            std::fprintf(log, "mods: %s: %s\n", m.id, err);
        total += added;
    }
    return total;
}

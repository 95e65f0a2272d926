// One mod: "mod.json" read and checked into a Ps2Mod, files read out of the
// mod's folder or zip, and the rule that keeps paths inside the mod.
#include "game_adaptation/ps2_mods.h"
#include "fileformats/error_text.h"

#include "fileformats/json_reader.h"
#include "fileformats/zip.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kModJsonMax = 1u << 20;
// The error texts in parse_into spell out 256 and 64, so they have to change together with these
// limits.
constexpr unsigned kMaxPatches = 256;
constexpr unsigned kMaxFiles = 64;


// Copies text cut to the field's size.
void copy_cut(char* dst, size_t cap, const char* src) {
    size_t n = std::strlen(src);
    if (n >= cap)
        n = cap - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// A string value whose text holds no NUL of its own (such a NUL would cut a
// path after it was checked).
const char* plain_string(const Ps2Json* v) {
    if (!v || v->kind != PS2_JSON_STRING || std::strlen(v->text) != v->count)
        return nullptr;
    return v->text;
}

// Besides checking the id of "mod.json", this decides which characters of a zip's file name
// survive in a pack's generated id.
bool id_char(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; }

// "u8", "u16", "u32", "f32" as sizes; 0 for any other text. A missing or
// non-string type is a u32.
uint32_t type_size(const Ps2Json* v, bool* is_f32) {
    *is_f32 = false;
    if (!v || v->kind != PS2_JSON_STRING)
        return 4;
    if (std::strcmp(v->text, "u8") == 0)
        return 1;
    if (std::strcmp(v->text, "u16") == 0)
        return 2;
    if (std::strcmp(v->text, "u32") == 0)
        return 4;
    if (std::strcmp(v->text, "f32") == 0) {
        *is_f32 = true;
        return 4;
    }
    return 0;
}

// A patch value or condition: an integer in the type's range, or for f32 a
// JSON number held as the nearest f32.
bool read_value(const Ps2Json* v, uint32_t size, bool is_f32, uint32_t* out) {
    if (is_f32) {
        // The range is tested before the cast because converting a double beyond the f32 range is
        // undefined. 1e39 is refused here.
        if (!v || v->kind != PS2_JSON_NUMBER || std::fabs(v->number) > FLT_MAX)
            return false;
        float f = static_cast<float>(v->number);
        // Stores the bit pattern, not the rounded number, so 1.0 becomes 0x3F800000.
        std::memcpy(out, &f, 4);
        return true;
    }
    uint32_t x = 0;
    if (!ps2_json_u32(v, &x))
        return false;
    // A number too large for the type is refused, not cut: 256 as a u8 fails instead of turning
    // into 0.
    if ((size == 1 && x > 0xFF) || (size == 2 && x > 0xFFFF))
        return false;
    *out = x;
    return true;
}

// The reason for a refused patch, or null.
const char* read_patch(const Ps2Json* o, Ps2ModPatch* p) {
    // Zeroing sets the defaults: the patch applies always and has no condition.
    std::memset(p, 0, sizeof *p);
    bool f32 = false;
    p->size = type_size(ps2_json_get(o, "type"), &f32);
    if (p->size == 0)
        return "type: u8, u16, u32 or f32";
    if (!ps2_json_u32(ps2_json_get(o, "address"), &p->address))
        return "address missing";
    // Dropping the top three bits brings mirrored addresses to one form: 0x80100000 becomes
    // 0x00100000.
    p->address &= 0x1FFFFFFFu;
    // The size is 1, 2 or 4 by now, so the remainder never divides by zero.
    if (p->address % p->size != 0)
        return "address not aligned to the type";
    if (!read_value(ps2_json_get(o, "value"), p->size, f32, &p->value))
        return "value missing or out of range";
    if (const Ps2Json* when = ps2_json_get(o, "when")) {
        const char* w = plain_string(when);
        if (w && std::strcmp(w, "once") == 0)
            p->once = 1;
        else if (!w || std::strcmp(w, "always") != 0)
            return "when: always or once";
    }
    // The condition has its own type, independent of the patch's, so a u8 can guard an f32.
    // Without a type it compares a u32.
    if (const Ps2Json* cond = ps2_json_get(o, "if")) {
        bool if_f32 = false;
        p->if_size = type_size(ps2_json_get(cond, "type"), &if_f32);
        if (p->if_size == 0 || !ps2_json_u32(ps2_json_get(cond, "address"), &p->if_address))
            return "if: address / type";
        p->if_address &= 0x1FFFFFFFu;
        if (p->if_address % p->if_size != 0 ||
            !read_value(ps2_json_get(cond, "equals"), p->if_size, if_f32, &p->if_equals))
            return "if: equals missing, out of range or address not aligned";
        p->has_if = 1;
    }
    return nullptr;
}

bool read_file_entry(const Ps2Json* o, Ps2ModFile* f) {
    std::memset(f, 0, sizeof *f);
    const char* archive = plain_string(ps2_json_get(o, "archive"));
    const char* file = plain_string(ps2_json_get(o, "file"));
    // This is a path on the disc, so it begins with '/' and has a rule of its own. Any part that
    // begins with two dots is refused, not only the parent folder itself.
    if (!archive || archive[0] != '/' || std::strlen(archive) > 255 || std::strchr(archive, '\\') ||
        std::strstr(archive, "/.."))
        return false;
    // Only the form of the number is checked here. Whether the archive has such an entry shows
    // when the overlay opens its table.
    if (!ps2_json_u32(ps2_json_get(o, "entry"), &f->entry))
        return false;
    if (!file || !ps2_mod_path_ok(file))
        return false;
    copy_cut(f->archive, sizeof f->archive, archive);
    copy_cut(f->file, sizeof f->file, file);
    return true;
}

// The checks of "mod.json" in their order; the reason of the first that
// fails, written into reason.
bool parse_into(Ps2Mod* mod, const Ps2Json* root, char* reason, size_t cap) {
    // Fields are written into mod as they pass, so a later failure leaves the earlier ones filled.
    // ps2_mod_parse resets the fields beforehand and releases the lists after a failure.
    if (root->kind != PS2_JSON_OBJECT) {
        ps2::put_error(reason, cap, "not an object");
        return false;
    }
    uint32_t format = 0;
    if (!ps2_json_u32(ps2_json_get(root, "format"), &format) || format != 1) {
        ps2::put_error(reason, cap, "format: 1 expected");
        return false;
    }
    const Ps2Json* id = ps2_json_get(root, "id");
    // The length comes from the JSON count and not from strlen, so a NUL inside the id is looked
    // at too and fails id_char.
    bool id_ok = id && id->kind == PS2_JSON_STRING && id->count >= 1 && id->count <= 64;
    for (uint64_t i = 0; id_ok && i < id->count; ++i)
        id_ok = id_char(static_cast<unsigned char>(id->text[i]));
    if (!id_ok) {
        ps2::put_error(reason, cap, "id: 1 to 64 characters a-z 0-9 . _ -");
        return false;
    }
    copy_cut(mod->id, sizeof mod->id, id->text);
    const Ps2Json* name = ps2_json_get(root, "name");
    size_t name_len = name && name->kind == PS2_JSON_STRING ? std::strlen(name->text) : 0;
    if (name_len < 1 || name_len > 127) {
        ps2::put_error(reason, cap, "name: 1 to 127 bytes");
        return false;
    }
    copy_cut(mod->name, sizeof mod->name, name->text);
    // These texts are optional: a missing one becomes empty and a long one is cut, whereas a bad
    // id or name refuses the mod.
    copy_cut(mod->version, sizeof mod->version, ps2_json_string(ps2_json_get(root, "version"), ""));
    copy_cut(mod->author, sizeof mod->author, ps2_json_string(ps2_json_get(root, "author"), ""));
    copy_cut(mod->description, sizeof mod->description, ps2_json_string(ps2_json_get(root, "description"), ""));
    copy_cut(mod->game, sizeof mod->game, ps2_json_string(ps2_json_get(root, "game"), ""));

    const Ps2Json* scope = ps2_json_get(root, "scope");
    // A missing scope, or one that is not a string, keeps the 0 set by ps2_mod_parse, the same as
    // "launcher".
    if (scope && scope->kind == PS2_JSON_STRING) {
        if (std::strcmp(scope->text, "launcher") == 0)
            mod->scope = 0;
        else if (std::strcmp(scope->text, "game") == 0)
            mod->scope = 1;
        else {
            ps2::put_error(reason, cap, "scope: launcher or game");
            return false;
        }
    }
    if (const Ps2Json* e = ps2_json_get(root, "enabled_by_default")) {
        int on = 0;
        if (!ps2_json_bool(e, &on)) {
            ps2::put_error(reason, cap, "enabled_by_default: true or false");
            return false;
        }
        mod->enabled_by_default = on ? 1 : 0;
    }
    if (const Ps2Json* t = ps2_json_get(root, "textures")) {
        // The folder goes through the same path rule as the files, which keeps it inside the mod.
        const char* folder = plain_string(t);
        if (!folder || !ps2_mod_path_ok(folder)) {
            ps2::put_error(reason, cap, "textures: a folder inside the mod");
            return false;
        }
        copy_cut(mod->textures, sizeof mod->textures, folder);
    }

    if (const Ps2Json* list = ps2_json_get(root, "patches")) {
        if (list->kind != PS2_JSON_ARRAY) {
            ps2::put_error(reason, cap, "patches: an array");
            return false;
        }
        size_t n = ps2_json_count(list);
        if (n > kMaxPatches) {
            ps2::put_error(reason, cap, "more than 256 patches");
            return false;
        }
        // An empty array allocates nothing: calloc may return null for 0 elements, which would
        // look like a lack of memory.
        if (n) {
            mod->patches = static_cast<Ps2ModPatch*>(std::calloc(n, sizeof(Ps2ModPatch)));
            if (!mod->patches) {
                ps2::put_error(reason, cap, "out of memory");
                return false;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            // Messages number the patches from 1, so the second element is reported as patch 2.
            if (const char* why = read_patch(ps2_json_at(list, i), &mod->patches[i])) {
                ps2::put_error(reason, cap, "patch %u: %s", static_cast<unsigned>(i + 1), why);
                return false;
            }
            // The count follows each accepted patch, so it covers only entries that were fully
            // checked.
            mod->patch_count = static_cast<uint32_t>(i + 1);
        }
    }

    if (const Ps2Json* list = ps2_json_get(root, "files")) {
        if (list->kind != PS2_JSON_ARRAY) {
            ps2::put_error(reason, cap, "files: an array");
            return false;
        }
        size_t n = ps2_json_count(list);
        if (n > kMaxFiles) {
            ps2::put_error(reason, cap, "more than 64 files");
            return false;
        }
        if (n) {
            mod->files = static_cast<Ps2ModFile*>(std::calloc(n, sizeof(Ps2ModFile)));
            if (!mod->files) {
                ps2::put_error(reason, cap, "out of memory");
                return false;
            }
        }
        // Works like the patch loop: file_count moves up after each accepted entry, and
        // ps2_mod_parse frees the array if one is refused.
        for (size_t i = 0; i < n; ++i) {
            if (!read_file_entry(ps2_json_at(list, i), &mod->files[i])) {
                ps2::put_error(reason, cap, "file %u: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
                        static_cast<unsigned>(i + 1));
                return false;
            }
            mod->file_count = static_cast<uint32_t>(i + 1);
        }
    }
    return true;
}

// Opens one path part below dir without following a symbolic link; -1 when
// it is missing or a link.
int open_part(int dir, const char* part, bool last) {
    // O_NOFOLLOW makes a symbolic link fail to open, and O_DIRECTORY makes a plain file fail in
    // the middle of a path. O_NONBLOCK keeps the open of a named pipe from waiting for a writer;
    // the file type is checked afterwards.
    int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (last ? O_NONBLOCK : O_DIRECTORY);
    return openat(dir, part, flags);
}

// The regular file at rel inside the folder root, opened read-only with its
// size; -1 when it is missing, leads out of the folder or is not a file.
int open_folder_file(const char* root, const char* rel, uint64_t* size) {
    // Holds one part and its NUL. It is large enough because callers first pass rel through
    // ps2_mod_path_ok, which allows at most 255 bytes.
    char part[256];
    // The root itself may be a symbolic link; only the parts below it may not.
    int dir = open(root, O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (dir < 0)
        return -1;
    // Walk the parts one by one so that no link inside the mod leads out of it.
    const char* p = rel;
    int fd = -1;
    for (;;) {
        const char* slash = std::strchr(p, '/');
        size_t len = slash ? static_cast<size_t>(slash - p) : std::strlen(p);
        std::memcpy(part, p, len);
        part[len] = 0;
        // For "tex/a.png" this opens "tex" as a folder, then "a.png" as the last part. The parent
        // is closed before the result is tested, so no descriptor is left open on failure.
        int next = open_part(dir, part, !slash);
        close(dir);
        if (next < 0)
            return -1;
        if (!slash) {
            fd = next;
            break;
        }
        dir = next;
        p = slash + 1;
    }
    struct stat st;
    // A folder can be opened read-only too, so the type is checked on the open descriptor.
    // Folders, pipes and devices end here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    *size = static_cast<uint64_t>(st.st_size);
    return fd;
}

uint8_t* read_folder_file(const char* root, const char* rel, size_t max_bytes, size_t* size) {
    uint64_t st_size = 0;
    int fd = open_folder_file(root, rel, &st_size);
    if (fd < 0)
        return nullptr;
    // Checked before the allocation, so an oversized file costs no memory.
    if (st_size > max_bytes) {
        close(fd);
        return nullptr;
    }
    size_t n = static_cast<size_t>(st_size);
    // malloc(0) may return null, which would make an empty file look like a failure.
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(n ? n : 1));
    size_t got = 0;
    while (bytes && got < n) {
        ssize_t r = read(fd, bytes + got, n - got);
        // The end of the file or an error stops the loop. If the file turned out shorter than its
        // size said, got stays below n and the read is refused as a whole.
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
    }
    close(fd);
    if (!bytes || got != n) {
        std::free(bytes);
        return nullptr;
    }
    *size = n;
    return bytes;
}

// The first member that is not a folder and is named rel exactly; -1 for none.
int64_t find_zip_member(const Ps2Zip& zip, const char* rel) {
    for (uint32_t i = 0; i < zip.count; ++i)
        if (!zip.entries[i].is_dir && std::strcmp(zip.entries[i].name, rel) == 0)
            return i;
    return -1;
}

uint8_t* read_zip_file(const char* zip_path, const char* rel, size_t max_bytes, size_t* size) {
    Ps2Zip zip;
    if (!ps2_zip_open_file(&zip, zip_path))
        return nullptr;
    uint8_t* bytes = nullptr;
    int64_t i = find_zip_member(zip, rel);
    // The extraction refuses a declared size above max_bytes before reading anything.
    if (i >= 0 && zip.entries[i].size <= max_bytes) {
        bytes = ps2_zip_extract(&zip, static_cast<uint32_t>(i), max_bytes);
        // The size is taken while the zip is still open, since the entry list belongs to it.
        if (bytes)
            *size = zip.entries[i].size;
    }
    ps2_zip_close(&zip);
    return bytes;
}

} // namespace

extern "C" {

int ps2_mod_path_ok(const char* path) {
    if (!path)
        return 0;
    // Refusing a final '/' rules out folder names, and the limit of 255 bytes is what the part
    // buffer of open_folder_file relies on.
    size_t n = std::strlen(path);
    // The zip reader's rule for relative names, without a folder's final '/'.
    return n >= 1 && n <= 255 && path[n - 1] != '/' && ps2_zip_safe_name(path);
}

// Releases the two lists but not the struct itself or its texts. The pointers and counts are
// cleared, so a second call does nothing.
void ps2_mod_free(Ps2Mod* mod) {
    if (!mod)
        return;
    std::free(mod->patches);
    std::free(mod->files);
    mod->patches = nullptr;
    mod->patch_count = 0;
    mod->files = nullptr;
    mod->file_count = 0;
}

int ps2_mod_parse(Ps2Mod* mod, const char* text, size_t size, char* err, size_t err_size) {
    if (err && err_size)
        err[0] = 0;
    if (!mod)
        return 0;
    // Frees the lists of an earlier parse, so mod must be zeroed or already in use: with
    // uninitialised pointers this would free garbage. The path, zip flag, pack flag and enabled
    // state are left alone.
    ps2_mod_free(mod);
    std::memset(mod->id, 0, sizeof mod->id);
    std::memset(mod->name, 0, sizeof mod->name);
    // parse_into may stop early and skips absent fields, so without this reset values from an
    // earlier parse could remain.
    mod->version[0] = mod->author[0] = mod->game[0] = mod->description[0] = mod->textures[0] = 0;
    mod->scope = 0;
    mod->enabled_by_default = 0;

    char reason[300] = "";
    Ps2Json* root = ps2_json_parse(text ? text : "", text ? size : 0, reason, 200);
    bool ok = root && parse_into(mod, root, reason, sizeof reason);
    // The tree can go before the reason is reported: mod and reason hold copies, not pointers into
    // it.
    ps2_json_free(root);
    if (!ok) {
        ps2_mod_free(mod);
        ps2::put_error(err, err_size, "mod.json: %s", reason);
        return 0;
    }
    return 1;
}

int ps2_mod_open(Ps2Mod* mod, const char* path, const char* file_name, int is_zip, char* err, size_t err_size) {
    if (err && err_size)
        err[0] = 0;
    if (!mod)
        return 0;
    // Zeroing does not release lists left from an earlier open, so such a mod needs ps2_mod_free
    // first.
    std::memset(mod, 0, sizeof *mod);
    if (!path || std::strlen(path) >= sizeof mod->path) {
        // A cut path would name some other folder or file.
        ps2::put_error(err, err_size, "path too long");
        return 0;
    }
    std::strcpy(mod->path, path);
    mod->is_zip = is_zip != 0;

    size_t size = 0;
    // From here on mod serves as the handle for reading, which is why path and is_zip are set
    // before it. A null result covers a missing, unreadable or oversized "mod.json".
    uint8_t* text = ps2_mod_read(mod, "mod.json", kModJsonMax, &size);
    if (text) {
        int ok = ps2_mod_parse(mod, reinterpret_cast<const char*>(text), size, err, err_size);
        std::free(text);
        if (!ok)
            return 0;
    } else if (!mod->is_zip) {
        // A folder without a readable "mod.json" fails with err left empty, while a faulty
        // "mod.json" fails with a reason.
        return 0;
    } else {
        size_t n = file_name ? std::strlen(file_name) : 0;
        // Five bytes are the least that leave one character in front of a four-byte ending such as
        // ".zip".
        if (n < 5) {
            ps2::put_error(err, err_size, "%s: not a mod", file_name ? file_name : "");
            return 0;
        }
        size_t stem = n - 4;
        std::strcpy(mod->id, "pack-");
        size_t at = 5;
        // "My Pack.zip" becomes "pack-my-pack": capitals are lowered and other characters outside
        // the id set turn into '-'. The id stops at 64 characters, the same limit as for an id
        // from "mod.json".
        for (size_t i = 0; i < stem && at < 64; ++i) {
            unsigned char c = static_cast<unsigned char>(file_name[i]);
            if (c >= 'A' && c <= 'Z')
                c = static_cast<unsigned char>(c - 'A' + 'a');
            mod->id[at++] = id_char(c) ? static_cast<char>(c) : '-';
        }
        mod->id[at] = 0;
        std::snprintf(mod->name, sizeof mod->name, "%.*s", static_cast<int>(stem < 127 ? stem : 127), file_name);
        copy_cut(mod->description, sizeof mod->description, "Pack de textures (.zip sans mod.json)");
        mod->is_pack = 1;
    }
    // Gives the starting state. A pack has no "mod.json" to set the default, so it starts
    // disabled.
    mod->enabled = mod->enabled_by_default;
    return 1;
}

int ps2_mod_file_size(const Ps2Mod* mod, const char* path_in_mod, uint64_t* size) {
    if (size)
        *size = 0;
    if (!mod || !size || !ps2_mod_path_ok(path_in_mod))
        return 0;
    // A folder file is opened through the same link-refusing walk as a read, so a path that has a
    // size here obeys the same rules when it is read.
    if (!mod->is_zip) {
        int fd = open_folder_file(mod->path, path_in_mod, size);
        if (fd < 0)
            return 0;
        close(fd);
        return 1;
    }
    Ps2Zip zip;
    if (!ps2_zip_open_file(&zip, mod->path))
        return 0;
    int64_t i = find_zip_member(zip, path_in_mod);
    // A zip64 size past 32 bits reads as 0xFFFFFFFF, which no room holds.
    if (i >= 0)
        *size = zip.entries[i].size;
    ps2_zip_close(&zip);
    return i >= 0;
}

// The caller owns the result and releases it with free. Null stands for a bad path, a missing file
// and one above max_bytes alike, and size is then 0.
uint8_t* ps2_mod_read(const Ps2Mod* mod, const char* path_in_mod, size_t max_bytes, size_t* size) {
    if (size)
        *size = 0;
    if (!mod || !ps2_mod_path_ok(path_in_mod))
        return nullptr;
    size_t n = 0;
    uint8_t* bytes = mod->is_zip ? read_zip_file(mod->path, path_in_mod, max_bytes, &n)
                                 : read_folder_file(mod->path, path_in_mod, max_bytes, &n);
    if (bytes && size)
        *size = n;
    return bytes;
}

} // extern "C"

// A small script language over the card file operations, shared by the two
// card fuzz targets: each step is an operation byte and its arguments, all
// taken from the fuzz input.
#pragma once

#include "iop/card/ps2_mcard.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <string>

// Turns fuzz bytes into calls on one card. McardScript is a cursor that hands out bytes, numbers
// and paths, and mcard_run takes a copy of it, reads an operation and its arguments, makes the
// call and passes the result to the caller's hook. Three file slots, one directory scan and a
// fixed time live through the whole run, so later steps act on what earlier ones left open or half
// listed.
struct McardScript {
    const uint8_t* p;
    size_t left;

    // An empty script yields 0 instead of failing, so a step cut short at the end of the input
    // still runs, with zeros for its missing arguments.
    uint8_t byte() {
        if (!left)
            return 0;
        --left;
        return *p++;
    }
    uint16_t u16() { return uint16_t(byte() | (byte() << 8)); }
    std::string path() {
        // Lengths run from 0 to 47: a length byte of 50 gives 2 characters. The loop also stops
        // when the input ends, so the path may be shorter than asked. Zero bytes are kept, but
        // c_str() callers see the path end at the first one.
        size_t n = byte() % 48;
        std::string s;
        for (size_t i = 0; i < n && left; ++i)
            s.push_back(char(byte()));
        return s;
    }
};

inline Ps2McardTime mcard_fuzz_time() {
    Ps2McardTime t;
    std::memset(&t, 0, sizeof t);
    t.second = 1;
    t.minute = 2;
    t.hour = 3;
    t.day = 4;
    t.month = 5;
    t.year = 2004;
    return t;
}

// Runs the script on a probed card; after every step `after` is called with
// the step's operation number and its result (0 for steps without one).
template <typename After> void mcard_run(Ps2Mcard* card, Ps2McardInfo* info, McardScript s, After after) {
    static const uint32_t kFlags[] = {PS2_MCARD_O_READ,
                                      PS2_MCARD_O_WRITE,
                                      PS2_MCARD_O_READ | PS2_MCARD_O_WRITE,
                                      PS2_MCARD_O_CREATE | PS2_MCARD_O_WRITE,
                                      PS2_MCARD_O_CREATE | PS2_MCARD_O_READ | PS2_MCARD_O_WRITE,
                                      PS2_MCARD_O_MKDIR};
    Ps2McardFile files[3];
    std::memset(files, 0, sizeof files);
    Ps2McardDirScan scan;
    std::memset(&scan, 0, sizeof scan);
    scan.dir_cluster = -1;
    Ps2McardTime t = mcard_fuzz_time();
    static uint8_t buf[65536];
    // Every step takes at least its operation byte, so the loop ends with the input; the limit of
    // 64 bounds the time spent on long inputs.
    for (int step = 0; s.left && step < 64; ++step) {
        uint8_t op = s.byte() % 10;
        int r = 0;
        switch (op) {
        case 0: {
            std::string path = s.path();
            uint32_t flags = kFlags[s.byte() % 6];
            r = ps2_mcard_open(card, info, files, 0, path.c_str(), flags, &t);
            break;
        }
        case 1: {
            Ps2McardFile& f = files[s.byte() % 3];
            // The length is taken before the slot is tested, so the script's position does not
            // depend on whether the file is open. A 16-bit length is at most 65535, one less than
            // buf holds.
            uint32_t len = s.u16();
            if (f.open)
                r = ps2_mcard_read(card, info, &f, buf, len);
            break;
        }
        case 2: {
            Ps2McardFile& f = files[s.byte() % 3];
            uint32_t len = s.u16();
            std::memset(buf, s.byte(), len);
            if (f.open)
                r = ps2_mcard_write(card, info, &f, buf, len, &t);
            break;
        }
        case 3: {
            Ps2McardFile& f = files[s.byte() % 3];
            if (f.open && f.modified) {
                // The mark is cleared before the entry is written, and the slot is freed below
                // whatever the result.
                f.modified = 0;
                r = ps2_mcard_update_entry(card, info, &f, &t);
            }
            f.open = 0;
            break;
        }
        case 4: {
            std::string path = s.path();
            r = ps2_mcard_delete(card, info, files, 0, path.c_str(), 0);
            break;
        }
        case 5: {
            std::string path = s.path();
            int cont = s.byte() & 1;
            // The limit is 1 to 8, which rows has room for at 64 bytes a row. Its byte is used up
            // even when cont is 0 and the call gets -1 and no buffer.
            int limit = 1 + s.byte() % 8;
            uint8_t rows[8 * 64];
            r = ps2_mcard_getdir(card, info, &scan, path.c_str(), cont, cont ? limit : -1, cont ? rows : nullptr);
            break;
        }
        case 6: {
            std::string path = s.path();
            char out[1024];
            r = ps2_mcard_chdir(card, info, path.c_str(), out);
            // out starts uninitialised, so a successful call has to have put the terminator there
            // itself.
            if (r == 0)
                FUZZ_CHECK(std::memchr(out, 0, sizeof out) != nullptr);
            break;
        }
        case 7: {
            std::string path = s.path();
            uint8_t row[64];
            for (uint8_t& b : row)
                b = s.byte();
            r = ps2_mcard_setinfo(card, info, path.c_str(), row, s.byte());
            break;
        }
        case 8: {
            std::string path = s.path();
            r = ps2_mcard_entspace(card, info, path.c_str());
            break;
        }
        default: {
            std::string a = s.path(), b = s.path();
            ps2_mcard_match(a.c_str(), b.c_str());
            ps2_mcard_checkpath(a.c_str());
            break;
        }
        }
        after(op, r);
    }
}

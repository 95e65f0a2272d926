// Eight threads extract from one file-backed archive at once. Also built with
// ThreadSanitizer as zip_thread_tsan_test.
#include "fileformats/zip.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#ifdef TVK_TSAN
// The two builds register the test under different suite names, so their results can be told
// apart.
#define ZIP_THREADS ZipThreadsTsan
#else
#define ZIP_THREADS ZipThreads
#endif

namespace {

TEST(ZIP_THREADS, EightThreadsExtractFromOneFileArchive) {
    for (const char* name : {"py_deflate9", "infozip_zip64"}) {
        SCOPED_TRACE(name);
        Ps2Zip z{};
        ASSERT_EQ(ps2_zip_open_file(&z, tvk_test::fixture(std::string("zip/") + name + ".zip").c_str()), 1);
        // What one thread gets alone is the reference for all of them.
        std::vector<std::vector<uint8_t>> want(z.count);
        // An empty member and a refused one both leave want[i] empty; this flag separates them.
        std::vector<char> extracts(z.count, 0);
        for (uint32_t i = 0; i < z.count; ++i)
            if (uint8_t* p = ps2_zip_extract(&z, i, SIZE_MAX)) {
                want[i].assign(p, p + z.entries[i].size);
                extracts[i] = 1;
                std::free(p);
            }
        // The threads share the handle and the reference data read-only and write only these
        // atomics; the checks wait until after the join.
        std::atomic<int> failures{0}, done{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                for (int round = 0; round < 4; ++round)
                    for (uint32_t k = 0; k < z.count; ++k) {
                        // With 10 members, thread 3 visits 3 to 9, then 0 to 2: still each member
                        // once per round.
                        uint32_t i = (k + static_cast<uint32_t>(t)) % z.count; // threads start apart
                        uint8_t* p = ps2_zip_extract(&z, i, SIZE_MAX);
                        bool same = p && extracts[i] &&
                                    (want[i].empty() || std::memcmp(p, want[i].data(), want[i].size()) == 0);
                        // A null result is right only where the lone thread got null too.
                        bool ok = p ? same : !extracts[i];
                        if (!ok)
                            failures++;
                        done++;
                        std::free(p);
                    }
            });
        // The threads hold references to z, want and the counters, so they must end before the
        // handle is closed.
        for (auto& th : threads)
            th.join();
        EXPECT_EQ(failures.load(), 0);
        // Shows that every thread went through all its rounds.
        EXPECT_EQ(done.load(), 8 * 4 * static_cast<int>(z.count));
        ps2_zip_close(&z);
    }
}

} // namespace

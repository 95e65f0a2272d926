// Seeded random SIF and RPC traffic over every native server (the script of
// rpc_traffic.h): no crash, no hang, every fault an IOP fault with its message
// or an EE address fault. TVK_IOP_RPC_SEEDS=first:count runs other seeds.
#include "iop/tests/rpc_traffic.h"
#include "iop/tests/seed_range.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

TEST(IopRpcTraffic, RandomScriptsEndInOrderOrWithAnIopFault) {
    tvk_iop_traffic::Rig rig;
    std::map<std::string, int> endings;
    int failures = 0;
    uint64_t steps = 0, runs = 0;
    for (uint64_t seed : tvk_iop_test::seed_range("TVK_IOP_RPC_SEEDS", 1, 400)) {
        std::mt19937_64 rng(seed);
        std::vector<uint8_t> script(1 + rng() % 3000);
        for (auto& b : script)
            b = uint8_t(rng());
        tvk_iop_traffic::Outcome out = rig.run(script.data(), script.size());
        steps += out.steps;
        ++runs;
        ++endings[out.faulted ? (out.message.empty() ? "address fault" : out.message) : "no fault"];
        if (!out.broken.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << out.broken << " after " << out.steps << " steps";
            if (++failures == 5)
                break;
        }
    }
    if (std::getenv("TVK_IOP_RPC_SEEDS"))
        std::printf("%llu scripts, %llu steps\n", (unsigned long long)runs, (unsigned long long)steps);
    if (std::getenv("TVK_IOP_RPC_SEEDS"))
        for (const auto& [how, n] : endings)
            std::printf("%6d  %s\n", n, how.c_str());
}

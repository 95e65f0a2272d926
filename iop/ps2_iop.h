// The IOP side of the console, served natively: SIF registers and DMA into IOP
// RAM, the command packet queues, SIF RPC with the native server table, module
// loading, the IOP heap, the CD/DVD file server and the SDR service.
// One zero-filled static Ps2Iop per run; the host fills its slots and calls
// ps2_iop_install after the EE kernel and the EE hardware are installed.
#pragma once

#include "runtime/ps2_runtime.h"

#include <cstddef>
#include <cstdint>

struct Ps2Kernel;
struct Ps2Hw;
struct Ps2Mcard;
struct Ps2Ds2;
struct Ps2IopCri;
struct Ps2IopAm;
struct Ps2IopMc;
struct Ps2IopPad;
struct Ps2IopSdr;

// Host callbacks; each gets its user pointer first. The two disc callbacks
// share the disc slot as their user pointer.
typedef int (*Ps2DiscFindFn)(void* user, const char* path, uint32_t* lba, uint32_t* size);
typedef int (*Ps2DiscReadFn)(void* user, uint32_t lba, uint32_t count, void* dst);
typedef void (*Ps2CardChangedFn)(void* user, int port);
typedef void (*Ps2PadInputFn)(void* user, int port, Ps2Ds2* pad);
typedef void (*Ps2AudioOutFn)(void* user, const int16_t* frames, unsigned count);

constexpr uint32_t PS2_IOP_RAM_SIZE = 0x200000;
constexpr uint32_t PS2_IOP_QUEUE = 64;
constexpr uint32_t PS2_IOP_BINDS = 64;
constexpr uint32_t PS2_IOP_MODULES = 64;
constexpr uint32_t PS2_IOP_HEAP_BLOCKS = 256;

// Where the IOP announces its command buffer, and where the static area starts.
constexpr uint32_t PS2_IOP_CMD_BUFFER = 0x10000;
constexpr uint32_t PS2_IOP_STATIC_START = 0x12000;
constexpr uint32_t PS2_IOP_STATIC_END = 0x100000;
constexpr uint32_t PS2_IOP_HEAP_START = 0x100000;
constexpr uint32_t PS2_IOP_HEAP_END = 0x1F0000;

// Unsupported reasons, counted while the run goes on.
enum : uint32_t {
    PS2_IOP_NO_NATIVE_MODULE = 0, // a module loaded without native services
    PS2_IOP_REPLY_MODE_0 = 1,     // an RPC call with reply mode 0
    PS2_IOP_NOT_READY = 2,        // a command packet while the IOP reboots
    PS2_IOP_DMA_STARTED = 3,      // a guest store that started a SIF DMA channel
    PS2_IOP_BAD_REGISTER = 4,     // a SIF register that is not supported
};

struct Ps2IopPacket {
    uint64_t due;
    uint32_t size;
    uint8_t bytes[128];
};

struct Ps2IopModule {
    char name[32];
    char path[96];
    int32_t id;
    int32_t native;
};

struct Ps2IopBind {
    uint32_t server, descriptor, buffer;
};

struct Ps2IopBlock {
    uint32_t address, size;
};

struct Ps2Iop {
    // Host slots: the disc.
    void* disc;
    Ps2DiscFindFn disc_find;
    Ps2DiscReadFn disc_read;
    uint64_t boot_delay; // 0 = 0.1 s

    // CD/DVD file server.
    uint64_t scmd[64];
    uint64_t searches, misses;
    uint64_t ncmd[64];
    uint64_t reads, sectors;
    char last_miss[256];

    // SIF registers 1 to 4 and the kernel's SIF system registers.
    uint32_t mscom, smcom, msflg, smflg;
    uint32_t sysreg[32];
    // SIF0, SIF1, SIF2 channel registers as the guest wrote them.
    uint32_t chcr[3], madr[3], qwc[3], tadr[3];

    uint8_t* ram;
    int32_t ready;
    uint64_t ready_at;

    char reset_image[96];
    uint8_t loadfile_version[4];

    uint32_t ee_recv_addr;
    uint32_t iop_sreg[32];
    Ps2IopPacket to_iop[PS2_IOP_QUEUE];
    uint32_t to_iop_count;
    Ps2IopPacket to_ee[PS2_IOP_QUEUE];
    uint32_t to_ee_count;
    uint32_t dma_id;

    Ps2IopModule modules[PS2_IOP_MODULES];
    uint32_t module_count;
    int32_t next_module_id;

    Ps2IopBind bind_table[PS2_IOP_BINDS];
    uint32_t bind_count;
    uint32_t static_next;

    Ps2IopBlock heap[PS2_IOP_HEAP_BLOCKS];
    uint32_t heap_count;

    uint64_t transfers, bytes, commands, binds, calls, reboots, replies;
    uint64_t unsupported[5];

    uint32_t fault_code, fault_detail;
    const char* fault_message;
    uint32_t sif_pc;

    // Native modules, null until started.
    Ps2IopCri* cri;
    Ps2IopAm* am;
    Ps2IopSdr* sdr;
    Ps2IopMc* mc;

    // Host slots: cards, pads, audio.
    Ps2Mcard* cards[2];
    Ps2CardChangedFn card_changed;
    void* card_changed_user;
    Ps2IopPad* pad;
    Ps2PadInputFn pad_input;
    void* pad_input_user;
    Ps2AudioOutFn audio_out;
    void* audio_out_user;

    // Set by install.
    Ps2Ctx* ctx;
    Ps2Kernel* kernel;
    Ps2Hw* hw;
    Ps2StoreHook prev_store;
    Ps2LoadHook prev_load;
};

struct Ps2IopStats {
    uint64_t transfers, bytes, commands, binds, calls, replies, reboots, modules;
    uint64_t iop_unsupported;
    uint64_t unsupported[5];
    uint64_t cd_searches, cd_misses, cd_reads, cd_sectors;
    uint64_t cd_scmd[64], cd_ncmd[64];
    const char* cd_last_miss;
    uint32_t fault_code, fault_detail;
    const char* fault_message; // null without a fault
};

// The IOP real-time clock.
struct Ps2IopClock {
    uint32_t second, minute, hour, day, month, year;
};

struct Ps2IopSdrStats {
    uint64_t calls, unknown, user, prio, cb_threads;
    int32_t main_prio, cb_prio;
};

// A native server's handler: answers the IOP address of its reply data.
typedef uint32_t (*Ps2IopHandler)(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer,
                                  uint32_t request_size, uint32_t reply_size);

extern "C" {
int ps2_iop_install(Ps2Ctx* c, Ps2Kernel* k, Ps2Hw* hw, Ps2Iop* iop);
void ps2_iop_free(Ps2Iop* iop);

// Host pointers for guest ranges; refused ranges fault and do not return.
uint8_t* ps2_iop_mem(Ps2Iop* iop, uint32_t address, uint32_t length);
uint8_t* ps2_iop_ee_mem(Ps2Iop* iop, uint32_t address, uint32_t length);
[[noreturn]] void ps2_iop_fault(Ps2Iop* iop, uint32_t code, uint32_t detail, const char* message);

void ps2_iop_stats(const Ps2Iop* iop, Ps2IopStats* out);
const Ps2IopModule* ps2_iop_module(const Ps2Iop* iop, int index);

// The kernel's hooks, with the Ps2Iop as user.
void ps2_iop_poll(Ps2Ctx* c, void* iop);
uint64_t ps2_iop_next_event(void* iop);
int ps2_iop_ext_syscall(Ps2Ctx* c, void* iop, int32_t number, uint32_t pc);

// The static area (never freed but by an IOP reset) and the IOP heap.
uint32_t ps2_iop_static(Ps2Iop* iop, uint32_t size);
uint32_t ps2_iop_heap_alloc(Ps2Iop* iop, uint32_t size);
int ps2_iop_heap_free(Ps2Iop* iop, uint32_t address);

// The server registered for an id, or null (no such server, or its module is not started).
Ps2IopHandler ps2_iop_server(const Ps2Iop* iop, uint32_t server, uint32_t* buffer_size);

// A guest path to its place on the disc; 1 when found.
int ps2_iop_disc_lookup(Ps2Iop* iop, const char* guest_path, uint32_t* lba, uint32_t* size);

void ps2_iop_clock_now(Ps2Iop* iop, Ps2IopClock* out);

int ps2_iop_sdr_start(Ps2Iop* iop, const char* arguments, uint32_t length);
uint32_t ps2_iop_sdr_call(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t request_size);
int ps2_iop_sdr_stats(const Ps2Iop* iop, Ps2IopSdrStats* out);
}

/* The EE side of the SIF: command packets by SIF DMA, IOP replies caught by
 * the SIF0 DMA handler, and the RPC client on top, with the few IOP services
 * the demo needs at boot: reboot, module loads, disc files, IOP memory. */
#include "demo.h"

#define CMD_SET_RECV 0x80000000u
#define CMD_RESET 0x80000003u
#define CMD_RPC_END 0x80000008u
#define CMD_RPC_BIND 0x80000009u
#define CMD_RPC_CALL 0x8000000Au
#define SIF_REG_SMCOM 2
#define SIF_REG_SMFLG 4
#define SMFLG_BOOTED 0x40000u

static u32 recv_area[32] ALIGNED(64);
static u32 packet[32] ALIGNED(16);
static struct sif_dma records[2] ALIGNED(16);
/* Volatile because the interrupt handler fills it while a thread waits. It holds one reply, which
   is enough because rpc_sema lets one request be outstanding at a time. */
static volatile u32 end_packet[12];
/* Starts at 1 and acts as a lock over packet, records and end_packet for the length of one RPC.
   The value -1 also tells sif_start that nothing is set up yet. */
static int rpc_sema = -1;
/* Starts at 0, so a waiting thread sleeps until sif0_handler signals that the reply has been
   copied. */
static int reply_sema = -1;

void copy_bytes(void *dst, const void *src, u32 n)
{
    u8 *d = dst;
    const u8 *s = src;
    while (n--)
        *d++ = *s++;
}

void zero_bytes(void *dst, u32 n)
{
    u8 *d = dst;
    while (n--)
        *d++ = 0;
}

int new_sema(int init, int max)
{
    struct sema_param sp;
    sp.count = init;
    sp.max_count = max;
    sp.init_count = init;
    sp.wait_threads = 0;
    sp.attr = 0;
    sp.option = 0;
    return sys_create_sema(&sp);
}

/* SIF0: one IOP packet has landed in recv_area. */
static int sif0_handler(int channel)
{
    (void)channel;
    /* Packets with other command codes are dropped, but the channel is still rearmed for them
       below. */
    if (recv_area[2] == CMD_RPC_END) {
        for (int i = 0; i < 12; i++)
            end_packet[i] = recv_area[i];
        sys_isignal_sema(reply_sema);
    }
    /* Rearming comes after the copy, because the next packet lands in the same recv_area and would
       overwrite this one. */
    sys_isif_set_dchain();
    return 0;
}

static u32 cmd_buffer(void)
{
    return sys_sif_get_reg(SIF_REG_SMCOM);
}

/* One command packet (size bytes of `packet`), after an optional data transfer. */
static void send_packet(u32 size, const void *data, u32 iop_dest, u32 data_size)
{
    int n = 0;
    /* The low 8 bits hold the packet size and the rest the data size: a 56-byte packet with 512
       bytes of data gives 0x38 | 0x20000 = 0x20038. The packet size must therefore stay below 256. */
    packet[0] = size | (data_size << 8);
    packet[1] = data_size ? iop_dest : 0;
    packet[3] = 0;
    /* The data record goes ahead of the packet record, so the request is already in place when the
       IOP acts on the command. */
    if (data_size) {
        records[n].src = (u32)data;
        records[n].dest = iop_dest;
        records[n].size = data_size;
        records[n].attr = 0;
        n++;
    }
    records[n].src = (u32)packet;
    records[n].dest = cmd_buffer();
    records[n].size = size;
    records[n].attr = 4;
    n++;
    sys_sif_set_dma(records, n);
}

/* Moves plain data with no command packet behind it, so the transfer itself does not tell the IOP
   what the bytes are for. */
void sif_to_iop(const void *src, u32 iop_dest, u32 size)
{
    records[0].src = (u32)src;
    records[0].dest = iop_dest;
    records[0].size = size;
    records[0].attr = 0;
    sys_sif_set_dma(records, 1);
}

/* Tells the IOP where to put its packets, then arms SIF0 to take them. A restarted IOP has lost
   the address, so iop_reboot repeats this. */
static void set_receive_area(void)
{
    packet[2] = CMD_SET_RECV;
    packet[4] = (u32)recv_area;
    send_packet(20, 0, 0, 0);
    sys_sif_set_dchain();
}

void sif_start(void)
{
    /* Semaphores and handler are created on the first call only; later calls just announce the
       receive area again. Both semaphores exist before the channel is enabled, as the handler
       signals one of them. */
    if (rpc_sema < 0) {
        rpc_sema = new_sema(1, 1);
        reply_sema = new_sema(0, 1);
        sys_add_dmac_handler(5, sif0_handler, 0, 0);
        sys_enable_dmac(5);
    }
    set_receive_area();
}

void wait_vblank(void);

/* Reboots the IOP with a replacement image from the disc and waits until it
 * answers again; every binding made before is gone. */
void iop_reboot(const char *image)
{
    static const char udnl[] = "rom0:UDNL ";
    char *arg = (char *)&packet[6];
    u32 len = 0;
    /* Clears everything after the 16-byte header, which also supplies the terminating zero for the
       argument string. */
    zero_bytes(&packet[4], 104 - 16);
    for (const char *s = udnl; *s; s++)
        arg[len++] = *s;
    /* The string starts at byte 24 of a 104-byte packet, leaving 80 bytes. Stopping at 79 keeps
       one for the terminator, so after the 10-character prefix up to 69 characters of image fit. */
    for (const char *s = image; *s && len < 79; s++)
        arg[len++] = *s;
    packet[2] = CMD_RESET;
    packet[4] = len + 1;
    packet[5] = 0;
    /* Writing the bit from this side clears it. This must precede the reset, or the loop below
       would see the flag of the old boot and end at once. */
    sys_sif_set_reg(SIF_REG_SMFLG, SMFLG_BOOTED);
    send_packet(104, 0, 0, 0);
    while (!(sys_sif_get_reg(SIF_REG_SMFLG) & SMFLG_BOOTED))
        wait_vblank();
    set_receive_area();
}

static void rpc_header(u32 command, struct rpc_client *cl)
{
    packet[2] = command;
    packet[4] = 0;
    packet[5] = (u32)packet;
    packet[6] = 1;
    packet[7] = (u32)cl;
}

int rpc_bind(struct rpc_client *cl, u32 server_id)
{
    sys_wait_sema(rpc_sema);
    rpc_header(CMD_RPC_BIND, cl);
    packet[8] = server_id;
    send_packet(36, 0, 0, 0);
    /* The handler has filled end_packet by the time this returns. The fields are read before
       rpc_sema is released, since another thread's RPC would overwrite them. */
    sys_wait_sema(reply_sema);
    cl->server_id = server_id;
    cl->sd = end_packet[9];
    cl->buf = end_packet[10];
    sys_signal_sema(rpc_sema);
    return cl->sd != 0;
}

int rpc_call(struct rpc_client *cl, u32 fn, const void *req, u32 req_size, void *reply, u32 reply_size)
{
    sys_wait_sema(rpc_sema);
    rpc_header(CMD_RPC_CALL, cl);
    packet[8] = fn;
    packet[9] = req_size;
    /* The reply data does not pass through recv_area: the server is given this address and its
       data is sent straight there. */
    packet[10] = reply_size ? (u32)reply : 0;
    packet[11] = reply_size;
    packet[12] = 1;
    packet[13] = cl->sd;
    send_packet(56, req, cl->buf, req_size);
    sys_wait_sema(reply_sema);
    /* The end packet names the command it answers, so this confirms that a call finished. It says
       nothing about the server's own result, which is in reply. */
    int ok = end_packet[8] == CMD_RPC_CALL;
    sys_signal_sema(rpc_sema);
    return ok;
}

/* ---- LOADFILE ---- */

int iop_load_module(const char *path)
{
    static struct rpc_client loadfile;
    static u32 req[128] ALIGNED(64);
    static u32 reply[4] ALIGNED(64);
    /* Binds on first use and again for as long as sd is still zero. */
    if (!loadfile.sd || loadfile.server_id != 0x80000006u)
        rpc_bind(&loadfile, 0x80000006u);
    zero_bytes(req, sizeof req);
    /* The path starts at byte 8 of the request. At most 251 characters are copied into the cleared
       buffer, so it stays terminated. */
    char *p = (char *)&req[2];
    for (u32 i = 0; path[i] && i < 251; i++)
        p[i] = path[i];
    rpc_call(&loadfile, 0, req, 512, reply, 16);
    return (s32)reply[0];
}

/* ---- IOP heap ---- */

u32 iop_alloc(u32 size)
{
    static struct rpc_client heap;
    static u32 req[4] ALIGNED(64);
    static u32 reply[4] ALIGNED(64);
    if (!heap.sd)
        rpc_bind(&heap, 0x80000003u);
    req[0] = size;
    rpc_call(&heap, 1, req, 16, reply, 16);
    return reply[0];
}

/* ---- CD/DVD file server: search, then read whole sectors ---- */

int cd_read_file(const char *path, void *dest, u32 capacity, u32 *size)
{
    static struct rpc_client search, reader;
    static u32 req[74] ALIGNED(64);
    static u32 record[8] ALIGNED(64);
    static u32 found[4] ALIGNED(64);
    static u32 done_area[4] ALIGNED(64);
    if (!search.sd) {
        rpc_bind(&search, 0x80000597u);
        rpc_bind(&reader, 0x80000595u);
    }
    zero_bytes(req, sizeof req);
    char *p = (char *)&req[8];
    for (u32 i = 0; path[i] && i < 255; i++)
        p[i] = path[i];
    /* The path field runs from byte 32 for 256 bytes, ending at byte 288, which is word 72. This
       word gives the server the address for the file's record: start sector first, then size in
       bytes. */
    req[72] = (u32)record;
    rpc_call(&search, 0, req, 292, found, 16);
    if (found[0] != 1)
        return 0;
    /* Rounds up to whole sectors: 5000 bytes give 7047 / 2048 = 3 sectors, so dest needs 6144
       bytes although *size reports 5000. On either early return *size is left untouched. */
    u32 sectors = (record[1] + 2047) / 2048;
    if (sectors * 2048 > capacity)
        return 0;
    /* The search has finished, so its request buffer can be reused for the read. */
    req[0] = record[0];
    req[1] = sectors;
    req[2] = (u32)dest;
    req[3] = 0;
    req[4] = (u32)done_area;
    req[5] = 0;
    rpc_call(&reader, 1, req, 24, 0, 0);
    *size = record[1];
    return 1;
}

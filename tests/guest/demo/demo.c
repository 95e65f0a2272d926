/* Demo guest program: boots the IOP from the disc, loads its modules, reads
 * its data files through the CD/DVD server, then draws a lit, textured cube
 * through a VU1 microprogram with 2D sprites and text on GIF PATH3, double
 * buffered on VBLANK, turned and moved by the pad, with a counter kept on the
 * memory card and a tone streamed from an ADX file to the IOP's PCM player.
 * START ends it; the exit code says whether every check held. */
#include "demo.h"

/* Runs a chain of set-up steps and then one loop per VBLANK until START is newly pressed. Failed
   checks do not stop the run: fail clears ok, and main turns that into the exit code. Drawing goes
   through one cursor, gp, which gif_begin sets, the tag and register writers advance and gif_send
   empties; the cube takes its own way through vif_buf and VIF1. The IOP side depends on order:
   reboot, modules, files, then the card, pad and sound servers that the modules provide. */
#define TTY ((volatile u8 *)0xB000F180u)

#define WORKERS 3
#define STACK_SIZE 0x1000

static const char greeting[] = "Tavrin Vesk demo: hello from the EE\n";
static u8 stacks[WORKERS][STACK_SIZE] ALIGNED(16);
/* Volatile because the workers change these while the main thread waits and then reads them. */
static volatile int done_sema;
static volatile int total;
static volatile int ran[WORKERS];
static int ok = 1;

void tty_puts(const char *s)
{
    while (*s)
        *TTY = (u8)*s++;
}

/* Digits come out lowest first, so they are gathered in tmp and copied back in reverse: -305
   writes the sign, gathers 5, 0, 3 and ends as "-305". The returned pointer is at the terminator,
   so the caller can write on from there. */
static char *put_num(char *p, s32 n)
{
    char tmp[12];
    int len = 0;
    u32 v = n < 0 ? (u32)-n : (u32)n;
    if (n < 0)
        *p++ = '-';
    do {
        tmp[len++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    while (len)
        *p++ = tmp[--len];
    *p = 0;
    return p;
}

void tty_num(const char *label, s32 n)
{
    char line[64];
    char *p = line;
    /* The label is cut at 40 characters, which leaves 24 for a number of at most 11, the newline
       and the terminator. */
    while (*label && p < line + 40)
        *p++ = *label++;
    p = put_num(p, n);
    *p++ = '\n';
    *p = 0;
    tty_puts(line);
}

static void fail(const char *what)
{
    ok = 0;
    tty_puts("demo: check failed: ");
    tty_puts(what);
    tty_puts("\n");
}

/* ---- threads meeting on a semaphore ---- */

static void worker(void *arg)
{
    int n = (int)(long)arg;
    static const char line[] = "demo: worker 0 ran\n";
    char text[sizeof line];
    /* The template is shared and constant, so each worker patches a copy on its own stack; index
       13 is the digit. */
    for (unsigned i = 0; i < sizeof line; i++)
        text[i] = line[i];
    text[13] = (char)('0' + n);
    tty_puts(text);
    ran[n] = sys_get_thread_id();
    total += n + 1;
    /* Signalled last: once the main thread has taken this count it may read ran and total. */
    sys_signal_sema(done_sema);
    sys_exit_thread();
}

static void run_workers(void)
{
    done_sema = new_sema(0, WORKERS);
    if (done_sema <= 0)
        fail("semaphore");
    for (int i = 0; i < WORKERS; i++) {
        struct thread_param tp;
        tp.status = 0;
        tp.entry = worker;
        tp.stack = stacks[i];
        tp.stack_size = STACK_SIZE;
        tp.gp = 0;
        /* Lower numbers run first on the EE, so worker 0 goes ahead of 1 and 2. */
        tp.initial_priority = 40 + i;
        tp.current_priority = 0;
        tp.attr = 0;
        tp.option = 0;
        int id = sys_create_thread(&tp);
        if (id <= 0 || sys_start_thread(id, (void *)(long)i) != id)
            fail("thread start");
    }
    for (int i = 0; i < WORKERS; i++)
        if (sys_wait_sema(done_sema) != done_sema)
            fail("semaphore wait");
    if (total != 1 + 2 + 3)
        fail("worker sum");
    /* A 0 means the worker never ran, and the main thread's own id would mean it had not run as a
       thread of its own. */
    for (int i = 0; i < WORKERS; i++)
        if (ran[i] <= 0 || ran[i] == sys_get_thread_id())
            fail("worker ids");
}

/* ---- VBLANK, alarm, timer ---- */

static int vblank_sema;
static volatile u32 vblanks;
static volatile u32 alarms_fired;

static int vblank_handler(int cause)
{
    (void)cause;
    vblanks++;
    /* The interrupt form of the call, since the ordinary one must not be used inside a handler. */
    sys_isignal_sema(vblank_sema);
    return 0;
}

void wait_vblank(void)
{
    /* Takes one signal. If a VBLANK came while the frame was being drawn, its signal is already
       there and the wait returns at once. */
    sys_wait_sema(vblank_sema);
}

static void alarm_handler(int id, u32 lines, void *arg)
{
    (void)id;
    (void)lines;
    (void)arg;
    alarms_fired++;
}

#define T0_COUNT 0x10000000u
#define T0_MODE 0x10000010u

/* ---- float helpers (no libm here) ---- */

#define PI 3.14159265f

static float sin_of(float x)
{
    /* Brings x into -PI to PI, where the series below is usable; the loops take one round per full
       turn. */
    while (x > PI)
        x -= 2 * PI;
    while (x < -PI)
        x += 2 * PI;
    float x2 = x * x;
    /* The sine series up to the ninth power, nested so that the divisors are 2*3, 4*5, 6*7 and
       8*9. It is worst at the ends of the range, where it is off by about 0.007. */
    return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72))));
}

static float cos_of(float x) { return sin_of(x + PI / 2); }

/* Gives the bit pattern and not the converted value: 1.0f becomes 0x3F800000. */
static u32 float_bits(float f)
{
    union {
        float f;
        u32 u;
    } v;
    v.f = f;
    return v.u;
}

/* ---- GS and GIF PATH3 ---- */

#define GS_PMODE 0x12000000u
#define GS_SMODE2 0x12000020u
#define GS_DISPFB1 0x12000070u
#define GS_DISPLAY1 0x12000080u
#define GS_BGCOLOR 0x120000E0u
#define D1_CHCR 0x10009000u
#define D1_MADR 0x10009010u
#define D1_QWC 0x10009020u
#define D2_CHCR 0x1000A000u
#define D2_MADR 0x1000A010u
#define D2_QWC 0x1000A020u
#define D_CTRL 0x1000E000u

#define REG_PRIM 0x00
#define REG_RGBAQ 0x01
#define REG_UV 0x03
#define REG_XYZ2 0x05
#define REG_TEX0_1 0x06
#define REG_CLAMP_1 0x08
#define REG_XYOFFSET_1 0x18
#define REG_PRMODECONT 0x1A
#define REG_TEXFLUSH 0x3F
#define REG_SCISSOR_1 0x40
#define REG_TEST_1 0x47
#define REG_FRAME_1 0x4C
#define REG_ZBUF_1 0x4E
#define REG_BITBLTBUF 0x50
#define REG_TRXPOS 0x51
#define REG_TRXREG 0x52
#define REG_TRXDIR 0x53

#define SCREEN_W 320
#define SCREEN_H 224
/* A 32-bit page covers 64 by 32 pixels, so a 320 by 224 buffer takes 5 * 7 = 35. Two frame buffers
   fill pages 0 to 69, depth 70 to 104, and the textures follow from 105, given in blocks of 32 to
   a page. A larger screen moves all of these. */
#define FB_PAGES 35
#define ZBUF_PAGE 70
#define TEX_BLOCK (105 * 32)
#define FONT_BLOCK (113 * 32)
/* Added to every screen position and taken off again by XYOFFSET, so points left of or above the
   screen still have positive coordinates. */
#define ORIGIN 1024

#define PRIM_TRI 3
#define PRIM_SPRITE 6
#define PRIM_IIP 0x08
#define PRIM_TME 0x10
#define PRIM_FST 0x100

/* Two words of 64 bits per quadword. The largest packet is the font upload: 2048 quadwords of
   pixels plus 6 of tags and registers. The writers below do not test for the end, so a bigger
   upload needs a bigger buffer. */
static u64 gif_buf[2 * 2600] ALIGNED(16);
static u64 *gp;

static void gif_begin(void) { gp = gif_buf; }

static void gif_tag(u32 nloop, int eop, u32 prim, int flg, int nreg, u64 regs)
{
    /* All ones in prim means that the tag sets no primitive; the PRE bit is then left clear and
       the field zero. */
    u64 pre = prim != 0xFFFFFFFFu;
    gp[0] = (u64)nloop | ((u64)eop << 15) | (pre << 46) | ((u64)(pre ? prim : 0) << 47) | ((u64)flg << 58) |
            ((u64)nreg << 60);
    gp[1] = regs;
    gp += 2;
}

/* One register write in the address-and-data form: it must stand under a tag whose descriptor is
   0xE and be counted in that tag's nloop. */
static void ad(u32 reg, u64 data)
{
    gp[0] = data;
    gp[1] = reg;
    gp += 2;
}

static void packed(u32 a, u32 b, u32 c, u32 d)
{
    u32 *w = (u32 *)gp;
    w[0] = a;
    w[1] = b;
    w[2] = c;
    w[3] = d;
    gp += 2;
}

/* The packet must be in memory before the channel starts: the compiler may
 * not keep stores back past this, and the data cache is written back. */
static void dma_send(u32 chcr, u32 madr, u32 qwc_reg, const void *from, u32 qwc)
{
    __asm__ volatile("sync" ::: "memory");
    sys_flush_cache(0);
    REG32(madr) = (u32)from;
    REG32(qwc_reg) = qwc;
    /* This write starts the transfer, so address and count must be in place before it. */
    REG32(chcr) = 0x101;
    /* Nor may it pull the next packet's stores above the start. */
    __asm__ volatile("" ::: "memory");
}

static void gif_send(void)
{
    /* gp counts 64-bit words, two to a quadword. An empty packet is not sent, and the cursor goes
       back to the start, so another packet can follow without gif_begin. */
    u32 qwc = (u32)(gp - gif_buf) / 2;
    if (qwc)
        dma_send(D2_CHCR, D2_MADR, D2_QWC, gif_buf, qwc);
    gp = gif_buf;
}

static void upload_texture(u32 block, u32 width, u32 height, const void *pixels)
{
    u32 qwords = width * height * 4 / 16;
    gif_begin();
    gif_tag(4, 0, 0xFFFFFFFFu, 0, 1, 0xE);
    ad(REG_BITBLTBUF, ((u64)block << 32) | ((u64)(width / 64) << 48));
    ad(REG_TRXPOS, 0);
    ad(REG_TRXREG, (u64)width | ((u64)height << 32));
    /* Writing the direction starts the transfer, so the target, position and size come first. */
    ad(REG_TRXDIR, 0);
    gif_tag(qwords, 1, 0xFFFFFFFFu, 2, 0, 0);
    copy_bytes(gp, pixels, qwords * 16);
    gp += 2 * qwords;
    gif_send();
    /* Sent after the pixels so that later drawing does not sample texels the GS still holds from
       before the upload. */
    gif_tag(1, 1, 0xFFFFFFFFu, 0, 1, 0xE);
    ad(REG_TEXFLUSH, 0);
    gif_send();
}

static void gs_priv(u32 address, u64 value) { store64(address, (u32)value, (u32)(value >> 32)); }

static void display_buffer(int which)
{
    gs_priv(GS_DISPFB1, (u64)(which * FB_PAGES) | ((u64)(SCREEN_W / 64) << 9));
}

static void gs_setup(void)
{
    REG32(D_CTRL) = 1;
    sys_set_gs_crt(0, 2, 1);
    gs_priv(GS_PMODE, 0xFF21);
    gs_priv(GS_SMODE2, 0);
    display_buffer(0);
    /* The sizes are stored less one. A pixel is 4 clocks wide, hence 320 * 4 - 1 = 1279 across and
       the magnification field of 3. */
    gs_priv(GS_DISPLAY1, ((u64)(SCREEN_H - 1) << 44) | ((u64)(SCREEN_W * 4 - 1) << 32) | (3u << 23));
    gs_priv(GS_BGCOLOR, 0);
}

/* Positions have 4 fraction bits: xy(8) is (1024 + 8) * 16 = 16512. */
static u32 xy(int v) { return (u32)((ORIGIN + v) << 4); }

static void sprite(int x0, int y0, int x1, int y1, u32 r, u32 g, u32 b)
{
    /* The descriptor is read from its lowest digit: colour, then the two corners. The next three
       packed calls must keep that order. */
    gif_tag(1, 0, PRIM_SPRITE, 0, 3, 0x551);
    packed(r, g, b, 0x80);
    packed(xy(x0), xy(y0), 0, 0);
    packed(xy(x1), xy(y1), 0, 0);
}

static u32 text_len(const char *s)
{
    u32 n = 0;
    while (s[n])
        n++;
    return n;
}

static void text(int x, int y, const char *s)
{
    /* An empty string adds nothing, not even a tag; main relies on this when it passes "" for a
       label that is not due. */
    u32 n = text_len(s);
    if (!n)
        return;
    /* Per character: texel corner, screen corner, then the opposite pair. The font is a grid of 16
       by 8 cells of 8 by 8 texels, so 'A', 65, is in column 1, row 4, at texel 8, 32. Masking with
       0x7F keeps other codes inside the grid. */
    gif_tag(n, 0, PRIM_SPRITE | PRIM_TME | PRIM_FST, 0, 4, 0x5353);
    for (u32 i = 0; i < n; i++) {
        u32 c = (u8)s[i] & 0x7F;
        u32 u = (c % 16) * 8, v = (c / 16) * 8;
        packed(u << 4, v << 4, 0, 0);
        packed(xy(x + 8 * (int)i), xy(y), 0, 0);
        packed((u + 8) << 4, (v + 8) << 4, 0, 0);
        packed(xy(x + 8 * (int)i + 8), xy(y + 8), 0, 0);
    }
}

/* ---- the object: a cube, 6 faces of 2 triangles ---- */

#define VERTS 36
/* Nine quadwords go before the vertices: four of matrix, the light, two of colour values, the
   vertex count and the GIF tag. Each vertex then takes three, so 9 + 108 = 117. draw_object must
   write exactly this many, since the UNPACK code carries the number. */
#define VU_DATA_QWORDS (9 + 3 * VERTS)

static u32 vif_buf[4 * (VU_DATA_QWORDS + 4)] ALIGNED(16);
static float cube_pos[VERTS][3];
static float cube_normal[VERTS][3];
static u32 cube_uv[VERTS][2];

extern const u32 demo_vu1_packet[];
extern const u32 demo_vu1_packet_qwords;

static void build_cube(void)
{
    static const float faces[6][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    static const int corner[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    int v = 0;
    for (int f = 0; f < 6; f++) {
        const float *n = faces[f];
        /* Two axes spanning the face. */
        float a[3], b[3];
        /* The axes are picked so that a cross b is the face normal, which makes the triangles of
           all six faces wind the same way seen from outside. */
        if (n[0] != 0) {
            a[0] = 0, a[1] = 0, a[2] = -n[0];
            b[0] = 0, b[1] = 1, b[2] = 0;
        } else if (n[1] != 0) {
            a[0] = 1, a[1] = 0, a[2] = 0;
            b[0] = 0, b[1] = 0, b[2] = -n[1];
        } else {
            a[0] = n[2], a[1] = 0, a[2] = 0;
            b[0] = 0, b[1] = 1, b[2] = 0;
        }
        for (int k = 0; k < 6; k++, v++) {
            float s = corner[k][0] ? 1.0f : -1.0f, t = corner[k][1] ? 1.0f : -1.0f;
            for (int i = 0; i < 3; i++) {
                /* The face centre plus or minus both axes: the first corner of the first face is
                   (-1, -1, 1), so the cube has sides of 2. */
                cube_pos[v][i] = n[i] + s * a[i] + t * b[i];
                cube_normal[v][i] = n[i];
            }
            /* Texels with 4 fraction bits, so 64 << 4 is the far edge. The vertical one is turned
               over because texture rows run downward. */
            cube_uv[v][0] = corner[k][0] ? 64 << 4 : 0;
            cube_uv[v][1] = corner[k][1] ? 0 : 64 << 4;
        }
    }
}

static void draw_object(float yaw, float pitch, float lift)
{
    float cy = cos_of(yaw), sy = sin_of(yaw), cp = cos_of(pitch), sp = sin_of(pitch);
    /* R = Rx(pitch) * Ry(yaw) */
    float r[3][3] = {{cy, 0, sy}, {sp * sy, cp, -sp * cy}, {-cp * sy, sp, cp * cy}};
    const float f = 150, cx = ORIGIN + SCREEN_W / 2, cyo = ORIGIN + SCREEN_H / 2, depth = 1048576.0f;
    const float tx = 0, ty = lift, tz = 6;
    float col[4][4];
    /* Rotation, projection and screen placement in one matrix. The last component is the distance,
       so dividing x by it gives f * X / Z + cx. The y row is negated because screen rows run
       downward. */
    for (int j = 0; j < 3; j++) {
        col[j][0] = f * r[0][j] + cx * r[2][j];
        col[j][1] = -f * r[1][j] + cyo * r[2][j];
        col[j][2] = 0;
        col[j][3] = r[2][j];
    }
    col[3][0] = f * tx + cx * tz;
    col[3][1] = -f * ty + cyo * tz;
    /* The only term of the z row, so the depth is 1048576 divided by the distance: about 174763 at
       the cube's centre, 6 away, and more when nearer. The depth test main sets therefore passes
       larger values. */
    col[3][2] = depth;
    col[3][3] = tz;
    /* The light, from the upper left and in front, in the object's frame (R transposed). */
    const float lw[3] = {-0.48f, 0.6f, -0.64f};
    float lo[3];
    /* Turning the light once into the object's frame spares rotating 36 normals. */
    for (int j = 0; j < 3; j++)
        lo[j] = r[0][j] * lw[0] + r[1][j] * lw[1] + r[2][j] * lw[2];

    /* The four words before the matrix fill one quadword, so the unpacked data starts on a 16-byte
       boundary. The padding before MSCAL at the end makes the total a whole number of quadwords
       for the DMA count. */
    u32 *w = vif_buf;
    *w++ = 0x01000101;                       /* STCYCL 1, 1 */
    *w++ = 0;
    *w++ = 0;
    *w++ = 0x6C000000 | (VU_DATA_QWORDS << 16); /* UNPACK V4-32 to qword 0 */
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++)
            *w++ = float_bits(col[j][i]);
    for (int i = 0; i < 3; i++)
        *w++ = float_bits(lo[i]);
    *w++ = 0;
    *w++ = float_bits(88), *w++ = float_bits(88), *w++ = float_bits(88), *w++ = float_bits(128);
    *w++ = float_bits(40), *w++ = float_bits(40), *w++ = float_bits(40), *w++ = float_bits(128);
    *w++ = VERTS, *w++ = 0, *w++ = 0, *w++ = 0;
    u64 tag = (u64)VERTS | (1ull << 15) | (1ull << 46) | ((u64)(PRIM_TRI | PRIM_IIP | PRIM_TME | PRIM_FST) << 47) |
              (3ull << 60);
    *w++ = (u32)tag, *w++ = (u32)(tag >> 32), *w++ = 0x513, *w++ = 0;
    for (int v = 0; v < VERTS; v++) {
        for (int i = 0; i < 3; i++)
            *w++ = float_bits(cube_pos[v][i]);
        *w++ = float_bits(1);
        for (int i = 0; i < 3; i++)
            *w++ = float_bits(cube_normal[v][i]);
        *w++ = 0;
        *w++ = cube_uv[v][0], *w++ = cube_uv[v][1], *w++ = 0, *w++ = 0;
    }
    *w++ = 0, *w++ = 0, *w++ = 0;
    *w++ = 0x14000000; /* MSCAL 0 */
    dma_send(D1_CHCR, D1_MADR, D1_QWC, vif_buf, (u32)(w - vif_buf) / 4);
}

/* ---- disc files ---- */

static u8 tex_file[16384] ALIGNED(64);
/* Aligned to the EE's 64-byte cache lines and whole lines long: data from the IOP arrives behind
   the cache, and a line shared with another variable could be written back over it. */
static u8 font_file[32768] ALIGNED(64);
static u8 adx_file[16384] ALIGNED(64);
static u32 adx_size;
static u8 se_header[2048] ALIGNED(64);
static u8 se_body[16384] ALIGNED(64);
static u8 se_seq[2048] ALIGNED(64);
static u32 se_header_size, se_body_size, se_seq_size;

static void load_files(void)
{
    u32 size = 0;
    /* The size must match exactly, since the upload copies 64 * 64 * 4 = 16384 bytes whatever was
       read. The sound files may be shorter than their buffers, so their sizes are kept. */
    if (!cd_read_file("cdrom0:\\DATA\\TEX.BIN;1", tex_file, sizeof tex_file, &size) || size != 16384)
        fail("TEX.BIN");
    if (!cd_read_file("cdrom0:\\DATA\\FONT.BIN;1", font_file, sizeof font_file, &size) || size != 32768)
        fail("FONT.BIN");
    if (!cd_read_file("cdrom0:\\DATA\\TONE.ADX;1", adx_file, sizeof adx_file, &adx_size))
        fail("TONE.ADX");
    if (!cd_read_file("cdrom0:\\DATA\\SE.HD;1", se_header, sizeof se_header, &se_header_size) ||
        !cd_read_file("cdrom0:\\DATA\\SE.BD;1", se_body, sizeof se_body, &se_body_size) ||
        !cd_read_file("cdrom0:\\DATA\\SE.SQ;1", se_seq, sizeof se_seq, &se_seq_size))
        fail("SE files");
    tty_num("demo: disc files read, ADX bytes ", (s32)adx_size);
}

/* ---- memory card: a run counter ---- */

static struct rpc_client card;
static u32 card_req[266] ALIGNED(64);
static u32 card_reply[16] ALIGNED(64);
static u32 card_end[48] ALIGNED(64);
static u32 card_data[16] ALIGNED(64);

static s32 card_named(u32 fn, const char *path, u32 flags)
{
    /* Clearing the path area also supplies the terminator, which the request length counts: 20
       bytes of fields, the path and one more. */
    zero_bytes(card_req, 64 + 256);
    card_req[0] = 0;
    card_req[1] = 0;
    card_req[2] = flags;
    char *p = (char *)&card_req[5];
    u32 n = 0;
    for (; path[n]; n++)
        p[n] = path[n];
    rpc_call(&card, fn, card_req, 20 + n + 1, card_reply, 16);
    return (s32)card_reply[0];
}

static s32 card_fd_call(u32 fn, s32 fd, u32 size, u32 head)
{
    card_req[0] = (u32)fd;
    card_req[3] = size;
    card_req[5] = head;
    card_req[6] = (u32)card_data;
    card_req[7] = (u32)card_end;
    /* Data sent along with the request starts at byte 32, which is card_req[8]; head is its
       length. */
    rpc_call(&card, fn, card_req, 32 + head, card_reply, 16);
    return (s32)card_reply[0];
}

static s32 run_counter(void)
{
    s32 before = 0;
    rpc_bind(&card, 0x80000400u);
    zero_bytes(card_req, 32);
    card_req[1] = 0;
    card_req[2] = 0;
    card_req[3] = 1;
    card_req[4] = 1;
    card_req[5] = 1;
    card_req[7] = (u32)card_end;
    rpc_call(&card, 1, card_req, 32, card_reply, 16);
    s32 info = (s32)card_reply[0];
    if (info != 0 && info != -1)
        fail("memory card");
    s32 dir = card_named(2, "/TVKDEMO", 0x40);
    /* The directory is asked for on every run, so -4 is let through as well as 0. */
    if (dir != 0 && dir != -4)
        fail("card directory");
    s32 fd = card_named(2, "/TVKDEMO/COUNTER", 1);
    /* A file that cannot be opened leaves before at 0, so the first run saves 1. */
    if (fd >= 0) {
        /* The four bytes are taken from card_end, 16 bytes in, once both the result and the length
           in its first word say 4. */
        if (card_fd_call(5, fd, 4, 0) == 4 && card_end[0] == 4)
            copy_bytes(&before, (u8 *)card_end + 16, 4);
        else
            fail("card read");
        card_fd_call(3, fd, 0, 0);
    }
    fd = card_named(2, "/TVKDEMO/COUNTER", 0x200 | 2);
    if (fd < 0) {
        fail("card create");
        return before;
    }
    s32 after = before + 1;
    /* Placed before the call because card_fd_call fills the other fields but leaves word 8 alone. */
    copy_bytes(&card_req[8], &after, 4);
    if (card_fd_call(6, fd, 0, 4) != 4)
        fail("card write");
    if (card_fd_call(3, fd, 0, 0) != 0)
        fail("card close");
    tty_num("demo: card counter read ", before);
    tty_num("demo: card counter saved ", after);
    return after;
}

/* ---- pad ---- */

#define PAD_SELECT 0x0001
#define PAD_START 0x0008
#define PAD_UP 0x0010
#define PAD_RIGHT 0x0020
#define PAD_DOWN 0x0040
#define PAD_LEFT 0x0080
#define PAD_CROSS 0x4000

static struct rpc_client pad;
static u8 pad_frames[256] ALIGNED(64);
static u32 pad_req[32] ALIGNED(64);
static u32 pad_reply[32] ALIGNED(64);

static void pad_start(void)
{
    rpc_bind(&pad, 0x80000100u);
    zero_bytes(pad_req, sizeof pad_req);
    pad_req[0] = 16;
    rpc_call(&pad, 0, pad_req, 128, pad_reply, 128);
    /* Cleared again so that nothing of the first command is left in the second, which hands over
       the address of pad_frames. */
    zero_bytes(pad_req, sizeof pad_req);
    pad_req[0] = 1;
    pad_req[4] = (u32)pad_frames;
    rpc_call(&pad, 0, pad_req, 128, pad_reply, 128);
    if (pad_reply[3] != 1)
        fail("pad open");
}

/* Buttons held now (1 = pressed), from the newer of the two published frames. */
static u32 pad_buttons(void)
{
    const u8 *a = pad_frames, *b = pad_frames + 128;
    u32 na, nb;
    copy_bytes(&na, a + 88, 4);
    copy_bytes(&nb, b + 88, 4);
    /* The frame with the higher counter is newer; equal counters pick the first. */
    const u8 *f = nb > na ? b : a;
    if (f[96] != 32)
        return 0;
    /* Pressed buttons are 0 bits in the frame. START alone gives 0xFFF7, which inverts to 0x0008;
       the mask drops the upper half that the inversion sets. */
    return ~((u32)f[2] | (u32)f[3] << 8) & 0xFFFF;
}

/* ---- sound: an ADX stream decoded here, played by the IOP's PCM player ---- */

#define RING_BYTES 16384
#define DTX_BYTES 256

static struct rpc_client cri, am;
static u32 cri_req[64] ALIGNED(64);
static u32 cri_reply[16] ALIGNED(64);
static u32 dtx_ee[DTX_BYTES / 4] ALIGNED(64);
static u32 dtx_out[DTX_BYTES / 4] ALIGNED(64);
static u32 ring_joint, player;
static u32 dtx_iop;
static u32 dtx_seq;
static short pcm[2048] ALIGNED(16);

/* Offsets into adx_file for the first frame, the end and the next frame, and the last two decoded
   samples, which the prediction needs from one frame to the next. */
struct adx_stream {
    u32 data, end, pos;
    int h1, h2;
};
static struct adx_stream adx;

static u32 be16(const u8 *p) { return (u32)p[0] << 8 | p[1]; }
static u32 be32(const u8 *p) { return be16(p) << 16 | be16(p + 2); }

static int adx_open(void)
{
    const u8 *h = adx_file;
    /* adx_decode is fixed to this layout: one channel and frames of 18 bytes, a 2-byte scale and
       16 bytes of 4-bit values, which make 32 samples. */
    if (adx_size < 0x40 || be16(h) != 0x8000 || h[4] != 3 || h[5] != 18 || h[6] != 4 || h[7] != 1)
        return 0;
    if (be32(h + 8) != 48000 || be16(h + 16) != 500)
        return 0;
    adx.data = be16(h + 2) + 4;
    adx.end = adx_size;
    adx.pos = adx.data;
    adx.h1 = adx.h2 = 0;
    return adx.data >= 10 && h[adx.data - 6] == '(' && h[adx.data - 1] == 'I';
}

/* n samples (a multiple of 32) from the stream, looping at its end. The
 * prediction coefficients are those of a 500 Hz cutoff at 48,000 Hz. */
static void adx_decode(short *out, u32 n)
{
    const int c1 = 7400, c2 = -3342;
    for (u32 done = 0; done < n; done += 32) {
        /* A frame that would pass the end, or a scale with its top bit set, sends the stream back
           to its first frame. The history is cleared too, as at the first start. */
        if (adx.pos + 18 > adx.end || (adx_file[adx.pos] & 0x80)) {
            adx.pos = adx.data;
            adx.h1 = adx.h2 = 0;
        }
        const u8 *b = adx_file + adx.pos;
        int scale = (int)be16(b);
        for (int i = 0; i < 32; i++) {
            /* The high half of a byte comes first. Values from 8 up are negative: 15 becomes -1. */
            int nib = (b[2 + i / 2] >> ((i & 1) ? 0 : 4)) & 15;
            if (nib & 8)
                nib -= 16;
            /* The coefficients are scaled by 4096, which the shift takes out. With a scale of 100,
               a value of 3 and earlier samples 1000 and 900, this is 300 + 1072 = 1372. The
               clamped sample is what goes into the history. */
            int s = nib * scale + ((c1 * adx.h1 + c2 * adx.h2) >> 12);
            if (s > 32767)
                s = 32767;
            if (s < -32768)
                s = -32768;
            out[done + i] = (short)s;
            adx.h2 = adx.h1;
            adx.h1 = s;
        }
        adx.pos += 18;
    }
}

static u32 am_req[8] ALIGNED(64);
static u32 am_reply[4] ALIGNED(64);

static u32 am_call(u32 fn, u32 a0, u32 a1, u32 a2, u32 a3, u32 a5, int reply)
{
    zero_bytes(am_req, sizeof am_req);
    am_req[0] = a0, am_req[1] = a1, am_req[2] = a2, am_req[3] = a3, am_req[5] = a5;
    rpc_call(&am, fn, am_req, sizeof am_req, reply ? am_reply : 0, reply ? 16 : 0);
    /* Without a reply this is left over from an earlier call, so the callers that pass 0 ignore
       it. */
    return am_reply[0];
}

/* One bank into a synthesizer slot through the driver's transfer buffers:
 * header, then the sample data, then the transfer start; the driver's tick
 * finishes it, and until then it refuses new buffers. */
static void send_bank(u32 bank)
{
    u32 header_buf = am_call(23, bank, (se_header_size + 63) & ~63u, 0, 0, 0, 1);
    /* Taken at once, because the next am_call with a reply overwrites it. */
    u32 bd0 = am_reply[1];
    if (!header_buf || header_buf == 0xFFFFFFFFu || !bd0) {
        fail("sound bank buffers");
        return;
    }
    sif_to_iop(se_header, header_buf, (se_header_size + 15) & ~15u);
    sif_to_iop(se_body, bd0, (se_body_size + 15) & ~15u);
    if (am_call(24, bank, 0, se_body_size, 0, header_buf, 1) != 1)
        fail("sound bank transfer");
    /* Asks again after each VBLANK, at most ten times, until the driver answers with all ones. */
    for (int i = 0; i < 10 && am_call(25, 0, 0, 0, 0, 0, 1) != 0xFFFFFFFFu; i++)
        wait_vblank();
}

/* The sound driver: the bank in slot 0 for the SE port of group 0 and in slot
 * 15 for MIDI, the sequence data in the SE group's buffer and in the song's. */
static void sound_driver_start(void)
{
    static u32 map[16] ALIGNED(64);
    rpc_bind(&am, 17);
    am_call(1, 0, 0, 0, 0, 0, 0);
    /* Banks 64 KiB apart: the driver's default places every other bank off the
     * 16-byte blocks that the synthesizer reads. */
    for (int k = 0; k < 16; k++)
        map[k] = (u32)k * 0x10000u;
    /* Goes around am_call because the table is 16 words and am_req holds 8. */
    rpc_call(&am, 3, map, sizeof map, 0, 0);
    send_bank(0);
    send_bank(15);
    u32 size = (se_seq_size + 63) & ~63u;
    u32 seq_buf = am_call(4, 0, size, 0, 0, 0, 1);
    u32 song_buf = am_call(17, 0, size, 0, 0, 0, 1);
    if (!seq_buf || seq_buf == 0xFFFFFFFFu || !song_buf || song_buf == 0xFFFFFFFFu) {
        fail("sequence buffers");
        return;
    }
    sif_to_iop(se_seq, seq_buf, (se_seq_size + 15) & ~15u);
    sif_to_iop(se_seq, song_buf, (se_seq_size + 15) & ~15u);
    /* The buffers are handed over after the copies, so the driver finds the sequence data in
       place. */
    am_call(5, 0, 0, 0, seq_buf, 0, 0);
    am_call(18, 0, 0, 0, song_buf, 0, 0);
    if (am_call(19, 0, 0, 0, 0, 0, 1) != 1)
        fail("music");
    tty_puts("demo: music started\n");
}

/* Set 0, sequence 0 of group 0: the demo's one sound effect. */
static void play_sound_effect(void)
{
    s32 slot = (s32)am_call(7, 0, 0, 0, 0, 0, 1);
    if (slot < 0)
        fail("sound effect");
    tty_num("demo: sound effect on slot ", slot);
}

static u32 cri_call(u32 fn, u32 a0, u32 a1, u32 a2, u32 a3)
{
    cri_req[0] = a0, cri_req[1] = a1, cri_req[2] = a2, cri_req[3] = a3;
    rpc_call(&cri, fn, cri_req, 16, cri_reply, 16);
    return cri_reply[0];
}

/* Player commands go through DTX channel 1: the buffer with its records and a
 * new sequence number in the trailer, written into the IOP work buffer. */
static void player_command(u32 command, u32 value)
{
    zero_bytes(dtx_out, DTX_BYTES);
    dtx_out[0] = 1;
    dtx_out[4] = command;
    dtx_out[5] = player;
    dtx_out[6] = value;
    /* The last word, number 63, changes with every command, which is how a new one differs from a
       repeat. */
    dtx_out[DTX_BYTES / 4 - 1] = ++dtx_seq;
    sif_to_iop(dtx_out, dtx_iop, DTX_BYTES);
}

static u32 stream_bytes;

/* Fills the ring's free space (16-byte pieces, so each SIF copy ends on its chunk). */
static void sound_feed(u32 most)
{
    u32 free_bytes = cri_call(1065, ring_joint, 0, 0, 0);
    if (free_bytes > most)
        free_bytes = most;
    /* Whole blocks of 64 bytes are 32 samples, exactly one ADX frame, which adx_decode needs. */
    free_bytes &= ~63u;
    while (free_bytes) {
        cri_call(1062, ring_joint, 0, free_bytes < sizeof pcm ? free_bytes : sizeof pcm, 0);
        u32 at = cri_reply[0], len = cri_reply[1] & ~63u;
        if (!at || !len) {
            if (cri_reply[1])
                cri_call(1063, ring_joint, 0, at, cri_reply[1]);
            break;
        }
        /* The part beyond the last whole block goes back to the ring: of 1000 bytes offered, 960
           are used and 40 returned. */
        if (len != cri_reply[1])
            cri_call(1063, ring_joint, 0, at + len, cri_reply[1] - len);
        adx_decode(pcm, len / 2);
        sif_to_iop(pcm, at, len);
        /* Handed over after the copy; otherwise the player could reach bytes that have not been
           written yet. */
        cri_call(1064, ring_joint, 1, at, len);
        stream_bytes += len;
        free_bytes -= len;
    }
}

static void sound_start(void)
{
    if (!adx_open()) {
        fail("ADX header");
        return;
    }
    sound_driver_start();
    rpc_bind(&cri, 0x7D000000u);
    dtx_iop = iop_alloc(DTX_BYTES);
    u32 ring = iop_alloc(RING_BYTES);
    if (!dtx_iop || !ring) {
        fail("IOP memory");
        return;
    }
    if (!cri_call(2, 1, (u32)dtx_ee, dtx_iop, DTX_BYTES))
        fail("DTX channel");
    ring_joint = cri_call(1056, ring, RING_BYTES, 0, 0);
    player = cri_call(1032, 1, 0, ring_joint, 0);
    if (!ring_joint || !player) {
        fail("PCM player");
        return;
    }
    /* The ring is filled before the start command: 16384 bytes are 8192 samples, about 170 ms for
       the first frames to be drawn in. */
    sound_feed(RING_BYTES);
    player_command(0, 0);
}

/* ---- main ---- */

int main(void)
{
    tty_puts(greeting);
    run_workers();

    /* The semaphore comes before the handler that signals it, and the handler before the interrupt
       is enabled. */
    vblank_sema = new_sema(0, 1);
    sys_add_intc_handler(2, vblank_handler, 0, 0);
    sys_enable_intc(2);
    gs_setup();

    sif_start();
    iop_reboot("cdrom0:\\IOPRP.IMG;1");
    static const char *const modules[] = {"cdrom0:\\MODULES\\PADMAN.IRX;1", "cdrom0:\\MODULES\\MCSERV.IRX;1",
                                          "cdrom0:\\MODULES\\CRI_ADXI.IRX;1", "cdrom0:\\MODULES\\AMSOUND.IRX;1"};
    for (int i = 0; i < 4; i++)
        if (iop_load_module(modules[i]) <= 0)
            fail("module load");
    tty_puts("demo: IOP rebooted, modules loaded\n");
    load_files();

    upload_texture(TEX_BLOCK, 64, 64, tex_file);
    upload_texture(FONT_BLOCK, 128, 64, font_file);
    /* The microprogram is sent once and stays in VU1; draw_object sends data and a start code. */
    dma_send(D1_CHCR, D1_MADR, D1_QWC, demo_vu1_packet, demo_vu1_packet_qwords);
    build_cube();

    s32 runs = run_counter();
    pad_start();
    sound_start();

    REG32(T0_MODE) = 0x82; /* bus clock / 256, counting */
    u32 timer_last = REG32(T0_COUNT) & 0xFFFF, timer_moves = 0;
    float yaw = 0.5f, pitch = -0.45f, lift = 0;
    int back = 1;
    u32 frame = 0, last_buttons = 0, alarms_set = 0;
    char line[40];
    for (;;) {
        wait_vblank();
        /* back was flipped after the last frame was sent, so the other buffer is the finished one;
           gs_setup has already shown buffer 0 for the first round. */
        display_buffer(back ^ 1);
        u32 buttons = pad_buttons();
        /* Compared with the last frame's buttons, so holding the key counts once. The comparison
           needs last_buttons updated after both tests. */
        if ((buttons & PAD_START) && !(last_buttons & PAD_START))
            break;
        if ((buttons & PAD_RIGHT) && !(last_buttons & PAD_RIGHT))
            play_sound_effect();
        last_buttons = buttons;
        if (buttons & PAD_RIGHT)
            yaw += 0.08f;
        if (buttons & PAD_LEFT)
            yaw -= 0.08f;
        if ((buttons & PAD_UP) && lift < 1.5f)
            lift += 0.05f;
        if ((buttons & PAD_DOWN) && lift > -1.5f)
            lift -= 0.05f;
        yaw += 0.02f;
        /* Counts the alarms the kernel accepted, for the comparison at the end. */
        if (sys_set_alarm(200, alarm_handler, 0) >= 0)
            alarms_set++;
        u32 now = REG32(T0_COUNT) & 0xFFFF;
        if (now != timer_last)
            timer_moves++;
        timer_last = now;
        sound_feed(4096);

        /* The back buffer: clear colour and depth, then the object, then 2D on top. */
        gif_begin();
        /* The count must match the 12 register writes that follow, or the GIF would read the rest
           as a tag. */
        gif_tag(12, 1, 0xFFFFFFFFu, 0, 1, 0xE);
        ad(REG_FRAME_1, (u64)(back * FB_PAGES) | ((u64)(SCREEN_W / 64) << 16));
        ad(REG_ZBUF_1, ZBUF_PAGE);
        ad(REG_XYOFFSET_1, ((u64)ORIGIN << 4) | ((u64)(ORIGIN << 4) << 32));
        ad(REG_SCISSOR_1, ((u64)(SCREEN_W - 1) << 16) | ((u64)(SCREEN_H - 1) << 48));
        ad(REG_PRMODECONT, 1);
        /* The depth test passes everything here, so the full-screen sprite resets both the colour
           and the depth, to 0, the farthest value. The last write of this packet switches to
           greater-or-equal for the cube. */
        ad(REG_TEST_1, (1u << 16) | (1u << 17));
        ad(REG_PRIM, PRIM_SPRITE);
        ad(REG_RGBAQ, 0x80301808ull);
        ad(REG_XYZ2, xy(0) | ((u64)xy(0) << 16));
        ad(REG_XYZ2, xy(SCREEN_W) | ((u64)xy(SCREEN_H) << 16));
        ad(REG_TEX0_1, TEX_BLOCK | (1u << 14) | (6ull << 26) | (6ull << 30));
        ad(REG_TEST_1, (1u << 16) | (2u << 17));
        gif_send();
        draw_object(yaw, pitch, lift);

        gif_begin();
        gif_tag(2, 0, 0xFFFFFFFFu, 0, 1, 0xE);
        ad(REG_TEST_1, (1u << 16) | (1u << 17));
        ad(REG_CLAMP_1, 0);
        sprite(0, 0, SCREEN_W, 20, 0x20, 0x30, 0x70);
        sprite(0, SCREEN_H - 20, SCREEN_W, SCREEN_H, 0x20, 0x30, 0x70);
        int bx = (int)(frame * 3 % (SCREEN_W - 16));
        sprite(bx, 24, bx + 16, 32, 0xE0, 0x40, 0x40);
        u32 level = stream_bytes / 1024 % 100;
        sprite(8, SCREEN_H - 36, 8 + (int)level, SCREEN_H - 28, 0x40, 0xE0, 0x60);
        gif_tag(2, 0, 0xFFFFFFFFu, 0, 1, 0xE);
        ad(REG_TEX0_1, FONT_BLOCK | (2u << 14) | (7ull << 26) | (6ull << 30) | (1ull << 34) | (1ull << 35));
        /* Texels with alpha 0 fail the alpha test, so the bars show between the letters. */
        ad(REG_TEST_1, 1 | (7u << 1) | (1u << 16) | (1u << 17));
        text(8, 6, "TAVRIN VESK DEMO");
        char *p = line;
        for (const char *s = "RUN "; *s; s++)
            *p++ = *s;
        put_num(p, runs);
        text(200, 6, line);
        p = line;
        for (const char *s = "FRAME "; *s; s++)
            *p++ = *s;
        put_num(p, (s32)frame);
        text(8, SCREEN_H - 14, line);
        text(200, SCREEN_H - 14, buttons ? "PAD HELD" : "PAD -");
        text(140, SCREEN_H - 36, alarms_fired ? "ALARM" : "");
        text(200, SCREEN_H - 36, timer_moves ? "TIMER" : "");
        /* The earlier tags of this packet leave EOP clear, so this one has to close it. */
        gif_tag(1, 1, 0xFFFFFFFFu, 0, 1, 0xE);
        ad(REG_TEST_1, (1u << 16) | (1u << 17));
        gif_send();

        back ^= 1;
        frame++;
    }
    /* One alarm may still be pending when the loop ends: 99 fired out of 100 passes, 98 does not. */
    if (alarms_fired == 0 || alarms_fired + 1 < alarms_set)
        fail("alarms");
    if (timer_moves == 0)
        fail("EE timer");
    if (stream_bytes < RING_BYTES)
        fail("sound stream");
    tty_num("demo: frames drawn ", (s32)frame);
    tty_num("demo: alarms ", (s32)alarms_fired);
    tty_puts(ok ? "demo: all checks passed\n" : "demo: a check failed\n");
    return ok ? 0 : 1;
}

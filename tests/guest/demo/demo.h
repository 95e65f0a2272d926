/* What the demo's parts share: kernel calls, the SIF RPC client, the TTY. */
#ifndef DEMO_H
#define DEMO_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;
typedef int s32;
typedef unsigned long long u64;

/* The volatile access makes the compiler perform each read and write in program order, which
   hardware registers need. */
#define REG32(a) (*(volatile u32 *)(a))
#define ALIGNED(n) __attribute__((aligned(n)))

struct thread_param {
    int status;
    void (*entry)(void *);
    void *stack;
    int stack_size;
    void *gp;
    int initial_priority;
    int current_priority;
    u32 attr;
    u32 option;
};

struct sema_param {
    int count;
    int max_count;
    int init_count;
    int wait_threads;
    u32 attr;
    u32 option;
};

/* One transfer of size bytes. src is an address on the sending side and dest one in the other
   processor's memory, so dest must not be dereferenced here. */
struct sif_dma {
    u32 src, dest, size, attr;
};

int sys_set_gs_crt(int interlace, int mode, int field);
int sys_exit(int code);
int sys_add_intc_handler(int cause, int (*handler)(int), int next, void *arg);
int sys_add_dmac_handler(int channel, int (*handler)(int), int next, void *arg);
int sys_enable_intc(int cause);
int sys_enable_dmac(int channel);
int sys_create_thread(struct thread_param *param);
int sys_start_thread(int id, void *arg);
int sys_exit_thread(void);
int sys_get_thread_id(void);
int sys_create_sema(struct sema_param *param);
int sys_signal_sema(int id);
/* The i variants, here and in sys_isif_set_dchain, are the forms for interrupt handlers; thread
   code uses the plain ones. */
int sys_isignal_sema(int id);
int sys_wait_sema(int id);
int sys_flush_cache(int mode);
u32 sys_sif_set_dma(struct sif_dma *records, int count);
int sys_sif_set_dchain(void);
int sys_isif_set_dchain(void);
u32 sys_sif_set_reg(u32 reg, u32 value);
u32 sys_sif_get_reg(u32 reg);
int sys_set_alarm(u32 lines, void (*handler)(int, u32, void *), void *arg);

void store64(u32 address, u32 low, u32 high);

/* TTY */
void tty_puts(const char *s);
void tty_num(const char *label, s32 n);
void copy_bytes(void *dst, const void *src, u32 n);
void zero_bytes(void *dst, u32 n);
int new_sema(int init, int max);

/* SIF RPC */
struct rpc_client {
    u32 server_id;
    /* Zero means not bound. Static clients start that way, and callers test this field to decide
       whether to bind first. */
    u32 sd;  /* server descriptor on the IOP */
    /* An IOP address that rpc_bind fills in; rpc_call sends the request bytes there. */
    u32 buf; /* its receive buffer */
};

/* Must run before any RPC, since it creates the semaphores that rpc_bind and rpc_call wait on. */
void sif_start(void);
void iop_reboot(const char *image);
int rpc_bind(struct rpc_client *cl, u32 server_id);
/* Blocks until the server answers, so it belongs in thread code and not in an interrupt handler.
   Both buffers must stay valid until it returns. */
int rpc_call(struct rpc_client *cl, u32 fn, const void *req, u32 req_size, void *reply, u32 reply_size);
void sif_to_iop(const void *src, u32 iop_dest, u32 size);
int iop_load_module(const char *path);
/* Whole sectors are written, so capacity must cover the file size rounded up to 2048 bytes. */
int cd_read_file(const char *path, void *dest, u32 capacity, u32 *size);
u32 iop_alloc(u32 size);

#endif

/* Demo guest program: a greeting on the kernel's TTY register, then a few
 * threads that meet through a semaphore; the exit code says whether every
 * check held. */

#define TTY ((volatile unsigned char *)0xB000F180u)

struct thread_param {
    int status;
    void (*entry)(void *);
    void *stack;
    int stack_size;
    void *gp;
    int initial_priority;
    int current_priority;
    unsigned attr;
    unsigned option;
};

struct sema_param {
    int count;
    int max_count;
    int init_count;
    int wait_threads;
    unsigned attr;
    unsigned option;
};

int sys_exit(int code);
int sys_create_thread(struct thread_param *param);
int sys_start_thread(int id, void *arg);
int sys_exit_thread(void);
int sys_get_thread_id(void);
int sys_create_sema(struct sema_param *param);
int sys_signal_sema(int id);
int sys_wait_sema(int id);

#define WORKERS 3
#define STACK_SIZE 0x1000

static const char greeting[] = "Tavrin Vesk demo: hello from the EE\n";
static unsigned char stacks[WORKERS][STACK_SIZE] __attribute__((aligned(16)));
static volatile int done_sema;
static volatile int total;
static volatile int ran[WORKERS];

static void tty_puts(const char *s)
{
    while (*s)
        *TTY = (unsigned char)*s++;
}

static void worker(void *arg)
{
    int n = (int)(long)arg;
    static const char line[] = "demo: worker 0 ran\n";
    char text[sizeof line];
    for (unsigned i = 0; i < sizeof line; i++)
        text[i] = line[i];
    text[13] = (char)('0' + n);
    tty_puts(text);
    ran[n] = sys_get_thread_id();
    total += n + 1;
    sys_signal_sema(done_sema);
    sys_exit_thread();
}

int main(void)
{
    int ok = 1;
    tty_puts(greeting);

    struct sema_param sp;
    sp.count = 0;
    sp.max_count = WORKERS;
    sp.init_count = 0;
    sp.wait_threads = 0;
    sp.attr = 0;
    sp.option = 0;
    done_sema = sys_create_sema(&sp);
    if (done_sema <= 0)
        ok = 0;

    for (int i = 0; i < WORKERS; i++) {
        struct thread_param tp;
        tp.status = 0;
        tp.entry = worker;
        tp.stack = stacks[i];
        tp.stack_size = STACK_SIZE;
        tp.gp = 0;
        tp.initial_priority = 40 + i;
        tp.current_priority = 0;
        tp.attr = 0;
        tp.option = 0;
        int id = sys_create_thread(&tp);
        if (id <= 0 || sys_start_thread(id, (void *)(long)i) != id)
            ok = 0;
    }
    for (int i = 0; i < WORKERS; i++)
        if (sys_wait_sema(done_sema) != done_sema)
            ok = 0;

    if (total != 1 + 2 + 3)
        ok = 0;
    for (int i = 0; i < WORKERS; i++)
        if (ran[i] <= 0 || ran[i] == sys_get_thread_id())
            ok = 0;
    tty_puts(ok ? "demo: all checks passed\n" : "demo: a check failed\n");
    return ok ? 0 : 1;
}

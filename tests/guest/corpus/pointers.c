/* Corpus program: tables of function pointers, callbacks and handlers kept in structures. */

volatile int sink;

typedef int (*op_fn)(int, int);

static int op_add(int a, int b) { return a + b; }
static int op_sub(int a, int b) { return a - b; }
static int op_mul(int a, int b) { return a * b; }
static int op_xor(int a, int b) { return a ^ b; }
static int op_shl(int a, int b) { return a << (b & 7); }

/* apply reduces its index modulo 5, so a new entry needs that number changed too. */
static op_fn const ops[] = { op_add, op_sub, op_mul, op_xor, op_shl };

__attribute__((noinline)) int apply(unsigned i, int a, int b)
{
    return ops[i % 5](a, b);
}

struct handler {
    const char *name;
    void (*on_event)(int);
    int (*filter)(int);
};

static void ev_store(int v) { sink = v; }
static void ev_twice(int v) { sink = 2 * v; }
static int keep_all(int v) { return v; }
static int keep_even(int v) { return v & ~1; }

static const struct handler handlers[] = {
    { "store", ev_store, keep_all },
    { "twice", ev_twice, keep_even },
};

__attribute__((noinline)) void dispatch(int which, int v)
{
    /* The mask turns any value of which, negative ones included, into 0 or 1. */
    const struct handler *h = &handlers[which & 1];
    /* The filter runs first and its result is what the event function gets: with entry 1, 7
       becomes 6 and sink ends as 12. */
    h->on_event(h->filter(v));
}

/* A callback chosen at run time and passed down. */
static int cb_inc(int v) { return v + 1; }
static int cb_neg(int v) { return -v; }

__attribute__((noinline)) int fold(int (*f)(int), int n)
{
    int s = 0;
    for (int i = 0; i < n; ++i)
        s += f(i);
    return s;
}

/* A pointer kept in writable data and changed later. */
static int slot_a(void) { return 11; }
static int slot_b(void) { return 22; }
/* Not const, unlike the two tables: main changes it between two calls of call_slot, which then
   give 11 and 22. */
static int (*slot)(void) = slot_a;

__attribute__((noinline)) int call_slot(void)
{
    return slot();
}

int main(void)
{
    int acc = 0;
    /* Rounds 5 to 7 wrap to the first three operations. With sink at 0 the sum is 3, dispatch
       stores that 3, and the nonzero sink then picks cb_inc, so fold adds 1 + 2 + 3 + 4. */
    for (unsigned i = 0; i < 8; ++i)
        acc += apply(i, sink, 3);
    dispatch(sink, acc);
    acc += fold(sink ? cb_inc : cb_neg, 4);
    acc += call_slot();
    slot = slot_b;
    acc += call_slot();
    sink = acc;
    return 0;
}

/* Corpus program: switches, recursion, sibling calls and loops. */

volatile int sink;

/* Two calls per level, so the first result must be kept across the second call. main's fib(10)
   gives 55. */
__attribute__((noinline)) int fib(int n)
{
    return n < 2 ? n : fib(n - 1) + fib(n - 2);
}

/* Declared ahead because odd and even call each other. even(7) changes hands seven times and ends
   in odd(0), which gives 0. */
__attribute__((noinline)) int even(unsigned n);
__attribute__((noinline)) int odd(unsigned n)
{
    return n == 0 ? 0 : even(n - 1);
}
__attribute__((noinline)) int even(unsigned n)
{
    return n == 0 ? 1 : odd(n - 1);
}

__attribute__((noinline)) int scale(int v, int k)
{
    /* The store to a volatile cannot be dropped, so a call to scale leaves a visible effect even
       if its result goes unused. */
    sink = k;
    return v * k + 1;
}

/* Tail positions: at -O2 these become jumps to their callee. */
__attribute__((noinline)) int forward(int v)
{
    return scale(v, 3);
}

__attribute__((noinline)) int pick(int v)
{
    if (v & 1)
        return scale(v, 5);
    return forward(v + 1);
}

__attribute__((noinline)) int dense(unsigned x, int a)
{
    /* The labels 0 to 8 have no gaps, and x is unsigned, so one compare finds everything out of
       range. */
    switch (x) {
    case 0: return scale(a, 2);
    case 1: return a * 7;
    case 2: return a ^ 0x55;
    case 3: sink = a; return 3;
    case 4: return fib(a & 7);
    case 5: return a << 3;
    case 6: return -a;
    case 7: return a % 13;
    case 8: return pick(a);
    default: return 0;
    }
}

/* Sparse cases: compare chains, no table. */
__attribute__((noinline)) int sparse(int x)
{
    switch (x) {
    case 3: return 1;
    case 100: return scale(x, 9);
    case 1000: return 7;
    case -5: return forward(x);
    default: return x;
    }
}

__attribute__((noinline)) int signed_switch(int x)
{
    /* The labels run from -2 to 3, so a table index needs 2 added first. */
    switch (x) {
    case -2: return sink;
    case -1: return scale(x, 1);
    case 0: return 40;
    case 1: sink = 1; return 41;
    case 2: return fib(3);
    case 3: return 43 + sink;
    default: return -1;
    }
}

__attribute__((noinline)) int sum_to(int n)
{
    int s = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 3 == 0)
            continue;
        /* sink is volatile and so is read again in every round that gets here. */
        s += i * sink;
    }
    return s;
}

static int local_helper(int v)
{
    return v * v + sink;
}

__attribute__((noinline)) int uses_local(int v)
{
    return local_helper(v) + local_helper(v + 1);
}

int main(void)
{
    int acc = 0;
    /* The last round, i = 9, takes the default case. Starting from sink = 0, the loop leaves 254
       in acc and 5 in sink. */
    for (unsigned i = 0; i < 10; ++i)
        acc += dense(i, (int)i + sink);
    acc += sparse(sink) + signed_switch(sink - 2);
    acc += fib(10) + even(7) + sum_to(20) + uses_local(acc);
    sink = acc;
    return 0;
}

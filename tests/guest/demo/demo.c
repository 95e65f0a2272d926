/* Demo guest program: prints a greeting on the kernel's TTY register. */

#define TTY ((volatile unsigned char *)0xB000F180u)

static const char greeting[] = "Tavrin Vesk demo: hello from the EE\n";

static void tty_puts(const char *s)
{
    while (*s)
        *TTY = (unsigned char)*s++;
}

int main(void)
{
    tty_puts(greeting);
    return 0;
}

// The pad callback chain: host input, scripted presses, confirm swap.
#include "runner/input/pad_chain.h"

#include "game_adaptation/tvk_graft.h"
#include "runner/input/host_input.h"
#include "runner/window/touch_controls.h"
#include "runner/window/window.h"
#include "runtime/ps2_kernel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

Ps2ScriptedPress presses[PS2_PRESS_MAX];
int32_t npresses;
uint64_t presses_applied;
Ps2Kernel* press_k;
uint64_t confirm_swapped;
int (*confirm_in_fight)(void) = tvk_graft_in_fight;

namespace {
Ps2PadInputFn press_inner;
void* press_inner_user;
Ps2PadInputFn confirm_inner;
void* confirm_inner_user;
uint8_t confirm_was[2];

constexpr uint16_t kConfirmBits = PS2_DS2_CIRCLE | PS2_DS2_CROSS;
// Per port: circle and cross as the inner callbacks left them at the last
// call (bits and pressures), and whether each was pressed with the swap on.
struct ConfirmPort {
    bool seen;
    uint16_t raw;
    uint8_t raw_pressure[2];
    bool swapped[2];
};
ConfirmPort confirm_port[2];

struct PressName {
    const char* name;
    uint16_t buttons;
    uint8_t stick;
};

const PressName press_names[] = {
    {"select", 0x0001, 0}, {"start", 0x0008, 0},    {"up", 0x0010, 0},     {"right", 0x0020, 0},
    {"down", 0x0040, 0},   {"left", 0x0080, 0},     {"l2", 0x0100, 0},     {"r2", 0x0200, 0},
    {"l1", 0x0400, 0},     {"r1", 0x0800, 0},       {"triangle", 0x1000, 0}, {"circle", 0x2000, 0},
    {"cross", 0x4000, 0},  {"square", 0x8000, 0},   {"lup", 0, 1},         {"lright", 0, 2},
    {"ldown", 0, 3},       {"lleft", 0, 4},
};

// A decimal number right at s, digits only; false without a digit or past
// 64 bits (strtoull alone takes a sign or spaces, "@-1" as the largest vblank).
bool number(const char*& s, uint64_t* out) {
    if (*s < '0' || *s > '9')
        return false;
    char* end;
    errno = 0;
    *out = std::strtoull(s, &end, 10);
    if (errno == ERANGE)
        return false;
    s = end;
    return true;
}

bool parse_item(const std::string& item, Ps2ScriptedPress* p) {
    size_t at = item.find('@');
    if (at == std::string::npos)
        return false;
    std::string name = item.substr(0, at);
    const PressName* found = nullptr;
    for (const PressName& n : press_names)
        if (name == n.name)
            found = &n;
    if (!found)
        return false;
    const char* s = item.c_str() + at + 1;
    uint64_t first, held = 6, period = 0, last = 0;
    if (!number(s, &first))
        return false;
    if (*s == '+' && !number(++s, &held))
        return false;
    if (*s == '%' && !number(++s, &period))
        return false;
    if (*s == '~' && !number(++s, &last))
        return false;
    if (*s || held == 0 || (period && period < held) || first + held < first)
        return false;
    *p = {found->buttons, found->stick, first, first + held, period, last};
    return true;
}
} // namespace

int32_t ps2_press_parse(const char* text, Ps2ScriptedPress* out, int32_t max) {
    if (!text)
        return -1;
    // A longer list is refused, not cut: a cut item could still read as
    // another press (start@3000 cut to start@30).
    const size_t length = strnlen(text, 32768);
    if (length > 32767)
        return -1;
    std::string all(text, length);
    int32_t n = 0;
    size_t at = 0;
    while (at <= all.size()) {
        size_t comma = all.find(',', at);
        if (comma == std::string::npos)
            comma = all.size();
        std::string item = all.substr(at, comma - at);
        at = comma + 1;
        if (item.empty())
            continue;
        if (n == max || !parse_item(item, &out[n]))
            return -1;
        ++n;
    }
    return n ? n : -1;
}

bool ps2_press_active(const Ps2ScriptedPress* p, uint64_t v) {
    if (!p->period)
        return p->first <= v && v < p->end;
    return p->first <= v && v <= p->last - 1 && (v - p->first) % p->period < p->end - p->first;
}

uint64_t ps2_press_apply(const Ps2ScriptedPress* list, int32_t count, uint64_t v, Ps2Ds2* pad) {
    uint64_t applied = 0;
    for (int32_t i = 0; i < count; ++i) {
        const Ps2ScriptedPress& p = list[i];
        if (!ps2_press_active(&p, v))
            continue;
        pad->buttons |= p.buttons;
        switch (p.stick) {
        case 1: pad->sticks[PS2_DS2_LEFT_Y] = 0; break;
        case 2: pad->sticks[PS2_DS2_LEFT_X] = 255; break;
        case 3: pad->sticks[PS2_DS2_LEFT_Y] = 255; break;
        case 4: pad->sticks[PS2_DS2_LEFT_X] = 0; break;
        default: break;
        }
        ++applied;
    }
    return applied;
}

bool runner_press_install(const char* text, Ps2Iop* iop, Ps2Kernel* k) {
    int32_t n = ps2_press_parse(text, presses, PS2_PRESS_MAX);
    if (n < 0)
        return false;
    npresses = n;
    press_inner = iop->pad_input;
    press_inner_user = iop->pad_input_user;
    press_k = k;
    iop->pad_input = runner_pad_script;
    iop->pad_input_user = nullptr;
    return true;
}

void runner_pad_script(void*, int port, Ps2Ds2* pad) {
    if (press_inner) {
        press_inner(press_inner_user, port, pad);
    } else if (port == 0) {
        pad->buttons = 0;
        pad->sticks[PS2_DS2_LEFT_X] = 0x80;
        pad->sticks[PS2_DS2_LEFT_Y] = 0x80;
    }
    if (port != 0)
        return;
    presses_applied += ps2_press_apply(presses, npresses, press_k->vblank_count, pad);
}

void runner_confirm_install(Ps2Iop* iop) {
    for (ConfirmPort& cp : confirm_port)
        cp = ConfirmPort{};
    confirm_inner = iop->pad_input;
    confirm_inner_user = iop->pad_input_user;
    iop->pad_input = runner_pad_confirm;
    iop->pad_input_user = nullptr;
}

void runner_pad_confirm(void*, int port, Ps2Ds2* pad) {
    const int i = port & 1;
    ConfirmPort& cp = confirm_port[i];
    uint8_t* pressure = pad->pressures;
    if (cp.seen) {
        // The inner callbacks may leave the model as it is: give them back
        // circle and cross as they left them, not as the game saw them.
        pad->buttons = static_cast<uint16_t>((pad->buttons & ~kConfirmBits) | cp.raw);
        pressure[PS2_DS2_P_CIRCLE] = cp.raw_pressure[0];
        pressure[PS2_DS2_P_CROSS] = cp.raw_pressure[1];
    }
    if (confirm_inner)
        confirm_inner(confirm_inner_user, port, pad);
    const bool swap = confirm_in_fight() == 0;
    confirm_was[i] = swap ? 1 : 0;
    if (swap)
        ++confirm_swapped;

    // Each of the two keeps the meaning it was pressed with until it is
    // released: a button held as a fight starts or ends is no new press.
    static constexpr uint16_t kBit[2] = {PS2_DS2_CIRCLE, PS2_DS2_CROSS};
    const uint16_t raw = pad->buttons & kConfirmBits;
    const uint8_t raw_pressure[2] = {pressure[PS2_DS2_P_CIRCLE], pressure[PS2_DS2_P_CROSS]};
    uint16_t out = 0;
    uint8_t out_pressure[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const bool held = (raw & kBit[k]) != 0;
        if (!held || !cp.seen || !(cp.raw & kBit[k]))
            cp.swapped[k] = swap;
        const int to = cp.swapped[k] ? 1 - k : k;
        if (held)
            out = static_cast<uint16_t>(out | kBit[to]);
        out_pressure[to] = std::max(out_pressure[to], raw_pressure[k]);
    }
    cp.seen = true;
    cp.raw = raw;
    cp.raw_pressure[0] = raw_pressure[0];
    cp.raw_pressure[1] = raw_pressure[1];
    pad->buttons = static_cast<uint16_t>((pad->buttons & ~kConfirmBits) | out);
    pressure[PS2_DS2_P_CIRCLE] = out_pressure[0];
    pressure[PS2_DS2_P_CROSS] = out_pressure[1];
}

void runner_pad_input(void* user, int port, Ps2Ds2* pad) {
    auto* rin = static_cast<Ps2RunnerInput*>(user);
    if (port != 0)
        return;
    if (!rin->input) {
        // Host input could not start: only the touch controls can hold this
        // pad. It is rewritten all the same, since the wrappers around it
        // add to the model and it must not keep their presses.
        Ps2InputSample none;
        std::memset(&none, 0, sizeof none);
        ps2_touch_merge(ps2_window_touch_state(), &none);
        ps2_input_apply(&rin->map, &none, &pad->buttons);
        return;
    }
    uint16_t low = 0, high = 0;
    ps2_input_rumble(pad, &low, &high);
    ps2_host_input_rumble(rin->input, low, high);
    Ps2InputSample sample;
    ps2_host_input_sample(rin->input, &sample);
    ps2_window_touch_gamepad(ps2_host_input_count(rin->input) > 0);
    ps2_touch_merge(ps2_window_touch_state(), &sample);
    ps2_input_apply(&rin->map, &sample, &pad->buttons);
    ++rin->samples;
}

void runner_input_install(Ps2Iop* iop, Ps2RunnerInput* rin, Ps2HostInput* input, const char* input_env) {
    if (input_env && input_env[0] == '0')
        return;
    rin->input = input;
    ps2_input_map_default(&rin->map);
    iop->pad_input = runner_pad_input;
    iop->pad_input_user = rin;
}

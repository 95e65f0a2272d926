// ---- The pipeline ----

// The GS pixel pipeline for one pixel: texture fetch from the copy of GS
// memory, texture function, fog, the alpha, destination alpha and Z tests,
// blending and the masked frame and Z writes. All of it is integer work on
// the frame and Z words, so the results match the GS rules bit for bit.

bool alpha_passes(uint test, uint a) {
    if ((test & 1u) == 0u)
        return true;
    uint aref = (test >> 4) & 0xffu;
    switch ((test >> 1) & 7u) {
    case 0u: return false;
    case 1u: return true;
    case 2u: return a < aref;
    case 3u: return a <= aref;
    case 4u: return a == aref;
    case 5u: return a >= aref;
    case 6u: return a > aref;
    default: return a != aref;
    }
}

int blend_pick(uint sel, int cs, int cd) {
    return sel == 0u ? cs : sel == 1u ? cd : 0;
}

void pipeline(ivec2 P, REAL4 col, REAL zin, uint pid, REAL3 stq, REAL fin, vec2 ddx, vec2 ddy) {
    Prim p = prims[pid];
    uvec2 XY = uvec2(P);
    uvec2 g = XY * pc.den / pc.scale;
    if (g.x < (p.sx & 0xffffu) || g.x > (p.sx >> 16) || g.y < (p.sy & 0xffffu) || g.y > (p.sy >> 16))
        return;

    // Fragment colour.
    int r, gr, b, a;
    if ((p.flags & F_GOURAUD) != 0u) {
        r = clamp255(col.r);
        gr = clamp255(col.g);
        b = clamp255(col.b);
        a = clamp255(col.a);
    } else {
        r = int(ch(p.rgba, 0u));
        gr = int(ch(p.rgba, 1u));
        b = int(ch(p.rgba, 2u));
        a = int(ch(p.rgba, 3u));
    }

    // Texture function.
    if ((p.flags & F_TEX) != 0u) {
        uint t = sample_texture(p, XY, stq, ddx, ddy);
        uint tr = ch(t, 0u), tg = ch(t, 1u), tb = ch(t, 2u), ta = ch(t, 3u);
        uint fr = uint(r), fg = uint(gr), fbl = uint(b), fa = uint(a);
        uint tfx = (p.t1 >> 5) & 3u;
        bool tcc = ((p.t1 >> 4) & 1u) != 0u;
        if (tfx == 0u) {
            r = int(mul7(tr, fr));
            gr = int(mul7(tg, fg));
            b = int(mul7(tb, fbl));
            a = int(tcc ? mul7(ta, fa) : fa);
        } else if (tfx == 1u) {
            r = int(tr);
            gr = int(tg);
            b = int(tb);
            a = int(tcc ? ta : fa);
        } else {
            r = int(min(255u, mul7(tr, fr) + fa));
            gr = int(min(255u, mul7(tg, fg) + fa));
            b = int(min(255u, mul7(tb, fbl) + fa));
            if (tcc)
                a = int(tfx == 2u ? min(255u, fa + ta) : ta);
        }
    }

    // Fog: a shift by 8, as the GS does.
    if ((p.flags & F_FOG) != 0u) {
        int f = (p.flags & F_FOG_INTERP) != 0u ? clamp255(fin) : int(p.fog >> 24);
        r = (f * r + (255 - f) * int(ch(p.fog, 0u))) >> 8;
        gr = (f * gr + (255 - f) * int(ch(p.fog, 1u))) >> 8;
        b = (f * b + (255 - f) * int(ch(p.fog, 2u))) >> 8;
    }

    // Z value.
    uint zf;
    if ((p.flags & F_ZINTERP) != 0u)
        zf = !(zin > 0.0) ? 0u : zin > 4294967040.0 ? 0xffffff00u : uint(zin);
    else
        zf = p.z;
    bool z24 = (p.flags & F_Z24) != 0u;
    if (z24)
        zf &= 0xffffffu;

    // Alpha test.
    uint afail = (p.test >> 12) & 3u;
    bool alpha_ok = alpha_passes(p.test, uint(a));
    if (!alpha_ok && afail == 0u)
        return;

    // Destination alpha test.
    uint d = imageLoad(fb, P).x;
    if (((p.test >> 14) & 1u) != 0u && (d >> 31) != ((p.test >> 15) & 1u))
        return;

    // Z test and what is written.
    bool zwrite = false;
    uint zd = 0u;
    if (((p.test >> 16) & 1u) != 0u) {
        zd = imageLoad(zb, P).x;
        uint zmask = z24 ? 0xffffffu : 0xffffffffu;
        uint zs = zd & zmask, zc = zf & zmask;
        uint ztst = (p.test >> 17) & 3u;
        bool pass = ztst == 1u || (ztst == 2u && zc >= zs) || (ztst == 3u && zc > zs);
        if (!pass)
            return;
        bool zmsk = (p.flags & F_ZMSK) != 0u;
        if (alpha_ok) {
            zwrite = !zmsk;
        } else if (afail == 2u) {
            if (!zmsk)
                imageStore(zb, P, uvec4(z24 ? zf | (zd & 0xff000000u) : zf));
            return;
        }
    } else if (!alpha_ok && afail == 2u) {
        return;
    }

    // Blending.
    bool fb24 = (p.flags & F_FB24) != 0u;
    if ((p.flags & F_ABE) != 0u && ((p.flags & F_PABE) == 0u || a >= 128)) {
        uint sa = p.alpha & 3u, sb = (p.alpha >> 2) & 3u, sc = (p.alpha >> 4) & 3u, sd = (p.alpha >> 6) & 3u;
        int c = sc == 0u ? a : sc == 1u ? (fb24 ? 128 : int(d >> 24)) : int(p.fix & 0xffu);
        ivec3 cs = ivec3(r, gr, b);
        ivec3 cd = ivec3(int(ch(d, 0u)), int(ch(d, 1u)), int(ch(d, 2u)));
        ivec3 o;
        for (int i = 0; i < 3; ++i) {
            int v = blend_pick(sd, cs[i], cd[i]) + (((blend_pick(sa, cs[i], cd[i]) - blend_pick(sb, cs[i], cd[i])) * c) >> 7);
            o[i] = (p.flags & F_COLCLAMP) != 0u ? clamp(v, 0, 255) : (v & 255);
        }
        r = o.x;
        gr = o.y;
        b = o.z;
    }

    // Frame write with the masks.
    uint value = pack4(uint(r), uint(gr), uint(b), (uint(a) | ((p.flags & F_FBA) != 0u ? 0x80u : 0u)) & 0xffu);
    uint mask = p.fbmsk;
    if (fb24 || (!alpha_ok && afail == 3u))
        mask |= 0xff000000u;
    imageStore(fb, P, uvec4((d & mask) | (value & ~mask)));

    if (zwrite)
        imageStore(zb, P, uvec4(z24 ? zf | (zd & 0xff000000u) : zf));
}

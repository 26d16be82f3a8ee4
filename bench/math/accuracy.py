#!/usr/bin/python3
"""Accuracy of amber's libm against an independent reference.

accuracy.py BUILD_DIR [CASES]: for every function, CASES arguments (default
20000) spread over its whole range are evaluated by bench/math/values built
against amber and against glibc, and by mpmath at a working precision well
above the result's; the largest error of each in units in the last place
(ulp of the exact result) is printed. Debian's python3-mpmath is the
reference (tools/setup.sh installs it with AMBER_SETUP_BENCH=1).
"""
import math
import os
import random
import struct
from fractions import Fraction
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

DBL_MAX = mpf(sys.float_info.max)


def ulp_error(got, exact):
    """|got - exact| in units of the last place of exact (a double's ulp at
    exact's binade, 2^-1074 in the subnormal range)."""
    if math.isnan(got):
        return math.inf
    if abs(exact) > DBL_MAX:
        return 0.0 if math.isinf(got) and (got > 0) == (exact > 0) else math.inf
    if math.isinf(got):
        return math.inf
    if exact == 0:
        return 0.0 if got == 0 else math.inf
    e = max(int(mpmath.floor(mpmath.log(abs(exact), 2))), -1022)
    ulp = mpmath.ldexp(1, e - 52)
    return float(abs(mpf(got) - exact) / ulp)


def loguniform(rng, lo_exp, hi_exp):
    return math.ldexp(1.0 + rng.random(), rng.randint(lo_exp, hi_exp))


def signed(rng, v):
    return -v if rng.random() < 0.5 else v


def args_for(name, n, rng):
    """Arguments over the function's whole range, with the hard places
    (near multiples of pi/2, near 1, huge and tiny) included."""
    out = []
    third = n // 3
    if name in ("sin", "cos", "tan"):
        out += [rng.uniform(-7, 7) for _ in range(third)]
        out += [signed(rng, loguniform(rng, -30, 1023)) for _ in range(third)]
        for _ in range(n - 2 * third):  # the doubles nearest k pi/2
            k = rng.randint(1, 1 << rng.randint(1, 40))
            with mp.workprec(200):
                v = float(k * mp.pi / 2)
            for _ in range(rng.randint(0, 3)):
                v = math.nextafter(v, math.inf)
            out.append(signed(rng, v))
    elif name in ("asin", "acos"):
        out += [rng.uniform(-1, 1) for _ in range(third)]
        out += [signed(rng, 1 - loguniform(rng, -53, -2)) for _ in range(third)]
        out += [signed(rng, loguniform(rng, -1074, -1)) for _ in range(n - 2 * third)]
    elif name == "atan":
        out += [signed(rng, loguniform(rng, -60, 60)) for _ in range(n)]
    elif name == "exp":
        out += [rng.uniform(-745, 709.78) for _ in range(n // 2)]
        out += [signed(rng, loguniform(rng, -60, 3)) for _ in range(n - n // 2)]
    elif name in ("log", "log10"):
        out += [loguniform(rng, -1074, 1023) for _ in range(n // 2)]
        out += [1 + signed(rng, loguniform(rng, -52, -2)) for _ in range(n - n // 2)]
    elif name in ("sinh", "cosh"):
        out += [rng.uniform(-710.4, 710.4) for _ in range(n // 2)]
        out += [signed(rng, loguniform(rng, -60, 3)) for _ in range(n - n // 2)]
    elif name == "tanh":
        out += [rng.uniform(-22, 22) for _ in range(n // 2)]
        out += [signed(rng, loguniform(rng, -60, 3)) for _ in range(n - n // 2)]
    elif name == "sqrt":
        out += [loguniform(rng, -1074, 1023) for _ in range(n)]
    elif name in ("ceil", "floor", "fabs"):
        out += [signed(rng, loguniform(rng, -20, 60)) for _ in range(n)]
    elif name == "atan2":
        for _ in range(n):
            out += [signed(rng, loguniform(rng, -500, 500)), signed(rng, loguniform(rng, -500, 500))]
    elif name == "hypot":
        for _ in range(n):
            e = rng.randint(-1000, 990)
            out += [signed(rng, loguniform(rng, e - 30, e + 30)), signed(rng, loguniform(rng, e - 30, e + 30))]
    elif name == "fmod":
        for _ in range(n):
            out += [signed(rng, loguniform(rng, -100, 1000)), signed(rng, loguniform(rng, -100, 100))]
    elif name == "pow":
        for i in range(n):
            if i % 3 == 0:  # x near 1 with a large y
                x = 1 + signed(rng, loguniform(rng, -40, -3))
            elif i % 3 == 1:
                x = loguniform(rng, -1022, 1023)
            else:
                x = -loguniform(rng, -20, 20)
            lx = abs(math.log2(abs(x)))
            y = rng.uniform(-1070, 1020) / lx if lx > 0 else rng.uniform(-1e6, 1e6)
            if x < 0:
                y = float(round(y))
            out += [x, y]
    return out


def exact(name, a):
    """The exact value of name at the arguments a (doubles, so exact mpfs)."""
    x = mpf(a[0])
    if name in ("sin", "cos", "tan"):
        prec = 128 + max(0, int(math.frexp(a[0])[1]))
        with mp.workprec(prec):
            v = {"sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan}[name](x)
            return +v
    with mp.workprec(160):
        if name == "asin":
            return mpmath.asin(x)
        if name == "acos":
            return mpmath.acos(x)
        if name == "atan":
            return mpmath.atan(x)
        if name == "atan2":
            return mpmath.atan2(x, mpf(a[1]))
        if name == "exp":
            return mpmath.exp(x)
        if name == "log":
            return mpmath.log(x)
        if name == "log10":
            return mpmath.log10(x)
        if name == "sinh":
            return mpmath.sinh(x)
        if name == "cosh":
            return mpmath.cosh(x)
        if name == "tanh":
            return mpmath.tanh(x)
        if name == "sqrt":
            return mpmath.sqrt(x)
        if name == "hypot":
            return mpmath.hypot(x, mpf(a[1]))
        if name == "pow":
            return mpmath.power(x, mpf(a[1]))
    with mp.workprec(2200):
        if name == "ceil":
            return mpmath.ceil(x)
        if name == "floor":
            return mpmath.floor(x)
        if name == "fabs":
            return abs(x)
        if name == "fmod":  # exact, in rationals
            fx, fy = Fraction(a[0]), Fraction(a[1])
            q = fx / fy
            r = fx - fy * (math.floor(q) if q > 0 else math.ceil(q))
            return mpf(r.numerator) / r.denominator
    raise ValueError(name)


FUNCTIONS = ["acos", "asin", "atan", "atan2", "cos", "sin", "tan", "cosh", "sinh", "tanh",
             "exp", "log", "log10", "pow", "sqrt", "ceil", "floor", "fabs", "fmod", "hypot"]
BINARY = {"atan2", "pow", "fmod", "hypot"}


def main():
    build = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    only = sys.argv[3:] or FUNCTIONS
    work = os.path.join(build, "bench", "math")
    runners = {"amber": [os.path.join(build, "bin", "amber-run"), os.path.join(work, "values.amber")],
               "glibc": [os.path.join(work, "values.glibc")]}
    print("%-6s %7s %12s %12s  %s" % ("func", "cases", "amber ulp", "glibc ulp", "amber's worst argument"))
    for name in only:
        rng = random.Random(name)
        args = args_for(name, n, rng)
        path = os.path.join(work, name + ".args")
        with open(path, "wb") as f:
            f.write(struct.pack("<%dd" % len(args), *args))
        got = {}
        for lib, cmd in runners.items():
            res = os.path.join(work, name + "." + lib)
            subprocess.run(cmd + [name, path, res], check=True)
            with open(res, "rb") as f:
                data = f.read()
            got[lib] = struct.unpack("<%dd" % (len(data) // 8), data)
        k = 2 if name in BINARY else 1
        worst = {lib: (0.0, None) for lib in runners}
        for i in range(len(args) // k):
            a = args[i * k:(i + 1) * k]
            ref = exact(name, a)
            for lib in runners:
                e = ulp_error(got[lib][i], ref)
                if e > worst[lib][0]:
                    worst[lib] = (e, a)
        wa = worst["amber"][1]
        where = "" if wa is None else ", ".join(v.hex() for v in wa)
        print("%-6s %7d %12.4f %12.4f  %s" % (name, len(args) // k, worst["amber"][0], worst["glibc"][0], where), flush=True)


if __name__ == "__main__":
    main()

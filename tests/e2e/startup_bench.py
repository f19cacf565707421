#!/usr/bin/python3
"""Start-up under Wine: the launcher's time from its process start to its first presented frame,
against a bare program that presents one layered frame of the same size, in the same run.

Both are started in turn, several rounds, by the startup timer inside one Wine session on a
private Xvfb display, in a prefix of the benchmark's own with the system's browser control.
Prints each program's median and the ratio; reports only, passes or fails on no time.

With --parts, the same session then starts the parts program as many times: it replays the
launcher's creation step by step and times each step (Wine's loading, the skin's decoding, the
widgets, the browser control, the first presentation); the medians are printed per step.
"""

import argparse
import os
import statistics
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--timer", required=True)
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--parts", help="the parts program (StartupParts.cpp)")
    options = parser.parse_args(argv)

    names = ("launcher", "bare layered window")
    times = {0: [], 1: []}
    try:
        with harness.Session(options.work_dir, options.prefix, 600) as s:
            # A first start of each warms Wine's caches; it is not counted.
            code, out = s.run_sync(os.path.abspath(options.timer),
                                   ["--times", str(options.rounds + 1),
                                    harness.windows_path(options.launcher),
                                    harness.windows_path(options.reference)], timeout=540)
            if code != 0:
                raise harness.HarnessError("the startup timer failed (%d): %s" % (code, out))
            for line in out.splitlines():
                fields = dict(item.split("=", 1) for item in line.split())
                if int(fields["round"]) > 1:
                    times[int(fields["program"])].append(float(fields["ms"]))
            parts = measure_parts(s, options) if options.parts else None
    except harness.HarnessError as error:
        print("startup bench: %s" % error, file=sys.stderr)
        return 1
    if any(ms < 0 for values in times.values() for ms in values):
        print("startup bench: a program showed no frame: %s" % times, file=sys.stderr)
        return 1
    medians = [statistics.median(times[i]) for i in (0, 1)]
    print("start-up under Wine, process start to the first presented frame (median of %d):" %
          options.rounds)
    for i in (0, 1):
        print("  %-20s %8.1f ms   (%s)" % (names[i], medians[i],
                                           ", ".join("%.0f" % ms for ms in times[i])))
    print("  ratio launcher / bare: %.2f" % (medians[0] / medians[1]))
    if parts:
        print("where the launcher's start-up goes, its creation replayed step by step (median of "
              "%d, ms):" % options.rounds)
        for name, values in parts:
            print("  %-10s %8.1f   (%s)" % (name, statistics.median(values),
                                          ", ".join("%.1f" % ms for ms in values)))
    return 0


def measure_parts(s, options):
    """[(part, [ms of each round])] in the parts program's order; the first start warms up."""
    output = os.path.join(s.work_dir, "startup-parts.txt")
    parts = {}
    for round_ in range(options.rounds + 1):
        code, out = s.run_sync(os.path.abspath(options.parts), [harness.windows_path(output)],
                               timeout=60)
        if code != 0:
            raise harness.HarnessError("the parts program failed (%d): %s" % (code, out))
        with open(output) as f:
            lines = f.read().splitlines()
        for line in lines:
            fields = dict(item.split("=", 1) for item in line.split())
            parts.setdefault(fields["part"], [])
            if round_ > 0:
                parts[fields["part"]].append(float(fields["ms"]))
    return list(parts.items())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

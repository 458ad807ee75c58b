#!/usr/bin/env python3
"""One editing session against a built server: its peak memory and, per kind of message, the
page faults and CPU time it cost.

The session opens a document of about --lines lines, then sends --rounds rounds of a didChange,
a hover, a completion and a definition, each waited for. Page faults (minor) and CPU time (user
and system, all threads) are read from /proc/PID/stat before and after each message; the peak
is the largest VmHWM from /proc/PID/status, read after each message and set back before the
next (so each kind's own peak shows too; the run's peak is the largest of them). Both do not move with the machine's load the way
wall time does. Linux only.

  python3 bench/lsp/session_memory.py [--lines 100000] [--rounds 6] [--units] SERVER [SERVER2 ...]

--units takes the semantic benchmark's units (bench/constructs/measure.py's ordinary) instead of
the server benchmark's document. With several servers, their sessions alternate, --repeat times.
"""
import argparse
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "constructs"))
import instructions  # noqa: E402  the server benchmark's document, the session's messages
import measure  # noqa: E402  the semantic benchmark's units

TICKS = os.sysconf("SC_CLK_TCK")


def counters(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # After the command's closing parenthesis: minflt is the 8th field, utime and stime the 12th and 13th.
    return int(fields[7]), (int(fields[11]) + int(fields[12])) / TICKS


def status_kib(pid, field):
    """A field of /proc/PID/status in KiB: VmHWM, VmRSS, …"""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def peak_kib(pid):
    return status_kib(pid, "VmHWM")


def session(server, text, rounds):
    s = instructions.Server([server])
    pid = s.process.pid
    costs = {}
    peaks = []

    def measured(kind, send, wait):
        # The peak of this message alone: writing 5 to clear_refs sets VmHWM back to VmRSS.
        with open(f"/proc/{pid}/clear_refs", "w") as f:
            f.write("5")
        faults, cpu = counters(pid)
        send()
        wait()
        faults_after, cpu_after = counters(pid)
        costs.setdefault(kind, []).append((faults_after - faults, cpu_after - cpu, peak_kib(pid)))
        peaks.append(peak_kib(pid))

    s.send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
    s.wait_for(lambda m: m.get("id") == 1)
    s.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
    published = lambda m: m.get("method") == "textDocument/publishDiagnostics"  # noqa: E731
    measured("didOpen",
             lambda: s.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                             "params": {"textDocument": {"uri": instructions.URI, "languageId": "tuvra",
                                                         "version": 1, "text": text}}}),
             lambda: s.wait_for(published))
    for i in range(rounds):
        changed = text + "// 1\n" if i % 2 == 0 else text
        measured("didChange",
                 lambda: s.send({"jsonrpc": "2.0", "method": "textDocument/didChange",
                                 "params": {"textDocument": {"uri": instructions.URI, "version": i + 2},
                                            "contentChanges": [{"text": changed}]}}),
                 lambda: s.wait_for(published))
        for kind in ("hover", "completion", "definition"):
            method, line, character = instructions.KINDS[kind]
            n = 100 + 10 * i + len(costs.get(kind, []))
            measured(kind,
                     lambda: s.send({"jsonrpc": "2.0", "id": n, "method": method,
                                     "params": {"textDocument": {"uri": instructions.URI},
                                                "position": {"line": line, "character": character}}}),
                     lambda: s.wait_for(lambda m: m.get("id") == n))
    peak = max(peaks)
    s.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    s.wait_for(lambda m: m.get("id") == 2)
    s.send({"jsonrpc": "2.0", "method": "exit"})
    s.process.stdin.close()
    s.process.stdout.read()
    s.process.wait()
    return peak, costs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, default=100000)
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--units", action="store_true")
    parser.add_argument("servers", nargs="+")
    args = parser.parse_args()
    text = measure.ordinary(args.lines) if args.units else instructions.document(args.lines)
    print(f"document: {len(text.encode()) / 2**20:.2f} MiB, {text.count(chr(10))} lines")
    for _ in range(args.repeat):
        for server in args.servers:
            peak, costs = session(server, text, args.rounds)
            parts = [f"VmHWM {peak / 1024:.1f} MiB"]
            for kind, values in costs.items():
                faults = statistics.median(v[0] for v in values)
                cpu = statistics.median(v[1] for v in values) * 1000
                top = max(v[2] for v in values) / 1024
                parts.append(f"{kind} {faults:.0f} faults {cpu:.0f} ms {top:.1f} MiB")
            print(f"{server}: " + ", ".join(parts), flush=True)


if __name__ == "__main__":
    main()

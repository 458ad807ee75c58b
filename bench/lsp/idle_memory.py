#!/usr/bin/env python3
"""What a large document costs the server once it is closed, and what it costs messages on
other documents while it is open. Linux only: the figures come from /proc.

Memory: a session opens a small document (the server benchmark's, --small lines) and hovers on
it, reads the resident memory (VmRSS), opens a large document of short functions (--sizes, in
MB), changes it, hovers on it, closes it, runs one check of the small document and reads VmRSS
again. Prints the two, the peak, and the wall and CPU time of the didClose round trip.

Hovers: with --hovers N, a session sends N hovers on the small document, then opens a large
document (--hover-large MB), sends N hovers on the small document again and closes the large
one; twice. Prints wall and server CPU time (all threads) of a loop alone and of one beside the
large document. Wall time moves with the machine's load.

  python3 bench/lsp/idle_memory.py [--sizes 4,8] [--hovers 3000] [--repeat 5] SERVER [SERVER2 ...]

Each figure is the median over --repeat sessions; with several servers, their sessions alternate.
"""
import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import instructions  # noqa: E402  the server benchmark's document, the session's messages
import session_memory  # noqa: E402  the process's counters

LARGE_URI = "file:///tmp/%D0%B1%D0%BE%D0%BB%D1%8C%D1%88%D0%BE%D0%B9.код"


def short_functions(megabytes):
    parts, size, i = [], 0, 0
    while size < megabytes * 1_000_000:
        part = "функция ф%d(): целое\n  вернуть %d;\nконец\n" % (i, i)
        parts.append(part)
        size += len(part.encode())
        i += 1
    return "".join(parts)


def resident_kib(pid):
    return session_memory.status_kib(pid, "VmRSS")


class Session:
    def __init__(self, server, small):
        self.s = instructions.Server([server])
        self.pid = self.s.process.pid
        self.next_id = 10
        self.version = 1
        self.small = small
        self.request("initialize", {"capabilities": {}})
        self.s.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
        self.open(instructions.URI, small)

    def notify(self, method, params):
        # Each of these notifications is answered by one publishDiagnostics.
        self.s.send({"jsonrpc": "2.0", "method": method, "params": params})
        return self.s.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics")

    def open(self, uri, text):
        self.version += 1
        self.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "tuvra",
                                                              "version": self.version, "text": text}})

    def close(self, uri):
        self.notify("textDocument/didClose", {"textDocument": {"uri": uri}})

    def change_small(self):
        self.version += 1
        text = self.small + "// 1\n" if self.version % 2 == 0 else self.small
        self.notify("textDocument/didChange", {"textDocument": {"uri": instructions.URI, "version": self.version},
                                               "contentChanges": [{"text": text}]})

    def request(self, method, params):
        self.next_id += 1
        n = self.next_id
        self.s.send({"jsonrpc": "2.0", "id": n, "method": method, "params": params})
        answer = self.s.wait_for(lambda m: m.get("id") == n)
        if "error" in answer:
            raise RuntimeError("%s answered an error: %s" % (method, answer["error"]))
        return answer

    def hover(self, uri=instructions.URI, line=instructions.KINDS["hover"][1],
              character=instructions.KINDS["hover"][2]):
        self.request("textDocument/hover", {"textDocument": {"uri": uri},
                                            "position": {"line": line, "character": character}})

    def timed(self, work):
        cpu = session_memory.counters(self.pid)[1]
        start = time.perf_counter()
        work()
        return time.perf_counter() - start, session_memory.counters(self.pid)[1] - cpu

    def end(self):
        self.request("shutdown", None)
        self.s.send({"jsonrpc": "2.0", "method": "exit"})
        self.s.process.stdin.close()
        self.s.process.stdout.read()
        self.s.process.wait()


def memory(server, small, large):
    s = Session(server, small)
    s.hover()
    before = resident_kib(s.pid)
    s.open(LARGE_URI, large)
    s.version += 1
    s.notify("textDocument/didChange", {"textDocument": {"uri": LARGE_URI, "version": s.version},
                                        "contentChanges": [{"text": large + "// 1\n"}]})
    s.hover(LARGE_URI, 0, 9)
    peak = session_memory.peak_kib(s.pid)
    close_wall, close_cpu = s.timed(lambda: s.close(LARGE_URI))
    s.change_small()
    after = resident_kib(s.pid)
    s.end()
    return before, peak, after, close_wall, close_cpu


def hovers(server, small, large, count):
    """Loops alone and beside the large document in turn, twice, so that neither comes always first."""
    s = Session(server, small)

    def loop():
        for _ in range(count):
            s.hover()

    alone, beside = [], []
    for _ in range(2):
        alone.append(s.timed(loop))
        s.open(LARGE_URI, large)
        beside.append(s.timed(loop))
        s.close(LARGE_URI)
    s.end()
    return alone, beside


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--small", type=int, default=1000, help="lines of the small document")
    parser.add_argument("--sizes", default="4,8", help="sizes of the large document in MB, comma separated")
    parser.add_argument("--hovers", type=int, default=0, help="hovers in each loop (none: no loops)")
    parser.add_argument("--hover-large", type=float, default=1.1, help="the large document beside the loop, MB")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("servers", nargs="+", metavar="SERVER")
    args = parser.parse_args()
    small = instructions.document(args.small)
    median = statistics.median
    for mb in [float(x) for x in args.sizes.split(",") if x]:
        large = short_functions(mb)
        runs = {server: [] for server in args.servers}
        for _ in range(args.repeat):
            for server in args.servers:
                runs[server].append(memory(server, small, large))
        for server, rs in runs.items():
            b, p, a, w, c = (median(r[i] for r in rs) for i in range(5))
            print(f"{server}: {mb:g} MB of short functions: VmRSS {b / 1024:.1f} MiB before it, peak {p / 1024:.1f} MiB, "
                  f"{a / 1024:.1f} MiB after didClose and a check ({(a - b) / 1024:+.1f} MiB); "
                  f"didClose {w * 1000:.1f} ms wall, {c * 1000:.0f} ms CPU", flush=True)
    if args.hovers:
        large = short_functions(args.hover_large)
        runs = {server: [] for server in args.servers}
        for _ in range(args.repeat):
            for server in args.servers:
                runs[server].append(hovers(server, small, large, args.hovers))
        for server, rs in runs.items():
            alone = [loop for r in rs for loop in r[0]]
            beside = [loop for r in rs for loop in r[1]]
            figures = [median(loop[i] for loop in loops) for loops in (alone, beside) for i in range(2)]
            print(f"{server}: {args.hovers} hovers on the small document: {figures[0]:.2f} s wall, "
                  f"{figures[1]:.2f} s CPU alone; {figures[2]:.2f} s wall, {figures[3]:.2f} s CPU "
                  f"beside {args.hover_large:g} MB open", flush=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Counts the server's instructions per message under callgrind, which machine noise does not move.

A session starts the server over its standard streams, opens the benchmarks' document (as
bench/lsp/lsp_bench.cpp makes it) and sends K messages of one kind, each waited for: a didChange
until its publishDiagnostics, a hover, completion or definition until its answer; then shutdown
and exit. The cost of one message is (instructions of that session - instructions of the same
session without the K messages) / K, all threads. With two servers it prints both and the change.

  python3 bench/instructions.py [--lines 1000,10000] [--count 4] [--only didChange,hover] SERVER [SERVER2]
  python3 bench/instructions.py --units SERVER            # the semantic benchmark's units instead
  python3 bench/instructions.py --document FILE SERVER    # a document of your own instead

Needs valgrind (Debian package `valgrind`). Prints millions of instructions (M) per message.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "constructs"))
import measure  # noqa: E402  the framing of messages

URI = "file:///tmp/%D0%B1%D0%B5%D0%BD%D1%87.код"

# Where the server benchmark asks: near the start, on the name of a function declared there.
KINDS = {
    "didChange": None,
    "hover": ("textDocument/hover", 9, 10),
    "completion": ("textDocument/completion", 10, 2),
    "definition": ("textDocument/definition", 9, 10),
}


def document(lines):
    parts, n, i = [], 0, 0
    while n < lines:
        k = str(i)
        parts.append(
            "// Учёт точек, часть " + k + "\n"
            "структура Точка" + k + "\n"
            "  публично целое х;\n"
            "  публично целое у;\n"
            "  публично функция длина(): целое\n"
            "    вернуть это.х * это.х + это.у * это.у;\n"
            "  конец\n"
            "конец\n"
            "\n"
            "функция сумма" + k + "(целое а, целое б): целое\n"
            "  целое итог = а + б;\n"
            "  пока (итог > 100)\n"
            "    итог = итог - 1;\n"
            "  конец\n"
            "  если (итог < 0)\n"
            "    вернуть 0;\n"
            "  иначе\n"
            "    вернуть итог;\n"
            "  конец\n"
            "конец\n")
        n += 20
        i += 1
    return "".join(parts)


class Server:
    def __init__(self, argv):
        self.process = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def send(self, message):
        self.process.stdin.write(measure.frame(message))
        self.process.stdin.flush()

    def wait_for(self, test):
        return measure.wait_for(self.process.stdout, test)


def session(server_argv, text, kind, count, clean=True):
    s = Server(server_argv)
    s.send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
    s.wait_for(lambda m: m.get("id") == 1)
    s.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
    s.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
            "params": {"textDocument": {"uri": URI, "languageId": "tuvra", "version": 1, "text": text}}})
    published = s.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics")
    if clean and published["params"]["diagnostics"]:
        raise RuntimeError("the document does not check clean: %s" % published["params"]["diagnostics"][:1])
    for i in range(count):
        if kind == "didChange":
            # Two texts in turn, so that each change is a change.
            changed = text + "// 1\n" if i % 2 == 0 else text
            s.send({"jsonrpc": "2.0", "method": "textDocument/didChange",
                    "params": {"textDocument": {"uri": URI, "version": i + 2},
                               "contentChanges": [{"text": changed}]}})
            s.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics")
        else:
            method, line, character = KINDS[kind]
            s.send({"jsonrpc": "2.0", "id": 100 + i, "method": method,
                    "params": {"textDocument": {"uri": URI}, "position": {"line": line, "character": character}}})
            answer = s.wait_for(lambda m, n=100 + i: m.get("id") == n)
            if "error" in answer:
                raise RuntimeError("%s answered an error: %s" % (method, answer["error"]))
    s.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    s.wait_for(lambda m: m.get("id") == 2)
    s.send({"jsonrpc": "2.0", "method": "exit"})
    s.process.stdin.close()
    s.process.stdout.read()
    return s.process.wait()


def instructions(server, text, kind, count, clean):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        argv = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--trace-children=no", server]
        # valgrind's own chatter goes to stderr; keep it out of the way.
        with open(os.devnull, "w") as quiet:
            saved = os.dup(2)
            os.dup2(quiet.fileno(), 2)
            try:
                session(argv, text, kind, count, clean)
            finally:
                os.dup2(saved, 2)
                os.close(saved)
        total = 0
        for name in os.listdir(folder):
            with open(os.path.join(folder, name)) as f:
                for line in f:
                    found = re.match(r"(?:summary|totals):\s+(\d+)", line)
                    if found:
                        total += int(found.group(1))
                        break
        return total


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lines", default="1000,10000", help="document sizes in lines, comma separated")
    parser.add_argument("--units", action="store_true",
                        help="documents of the semantic benchmark's units (generics, interpolated text) instead")
    parser.add_argument("--document", help="a file to open instead of the generated documents")
    parser.add_argument("--count", type=int, default=4, help="messages of each kind in a session (K)")
    parser.add_argument("--only", default=",".join(KINDS), help="kinds of message, comma separated")
    parser.add_argument("servers", nargs="+", metavar="SERVER")
    args = parser.parse_args()
    if len(args.servers) > 2:
        parser.error("one server, or two to compare")
    kinds = args.only.split(",")
    for kind in kinds:
        if kind not in KINDS:
            parser.error("unknown kind %s; known: %s" % (kind, ", ".join(KINDS)))
    if args.document:
        with open(args.document, encoding="utf-8") as f:
            documents = [(os.path.basename(args.document), f.read())]
    else:
        make = document
        if args.units:
            make = measure.ordinary
        documents = [("%d lines" % n, make(n)) for n in map(int, args.lines.split(","))]

    header = "%-14s %-11s" % ("document", "message") + "".join("%14s" % ("server %d" % (i + 1)) for i in range(len(args.servers)))
    print(header + ("%10s" % "change" if len(args.servers) == 2 else ""))
    for name, text in documents:
        # A document of one's own may well have diagnostics; the generated ones must not.
        clean = not args.document
        bases = [instructions(server, text, kinds[0], 0, clean) for server in args.servers]
        for kind in kinds:
            per = [(instructions(server, text, kind, args.count, clean) - base) / args.count
                   for server, base in zip(args.servers, bases)]
            row = "%-14s %-11s" % (name, kind) + "".join("%13.2fM" % (p / 1e6) for p in per)
            if len(per) == 2:
                row += "%+9.1f%%" % (100.0 * (per[1] - per[0]) / per[0])
            print(row, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

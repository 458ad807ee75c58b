#!/usr/bin/env python3
"""Runs two builds of the language server over the same documents and compares their answers.

For each document, each server gets didOpen, a hover and a definition at the document's first
and last name, and didClose; the published diagnostics and the four answers must be the same
byte for byte. A server that dies or takes longer than --timeout on a document is recorded with
that outcome (signal, exit status or timeout) and started again. Differences are grouped by the
document's family and the kinds of both outcomes, and by whether the new diagnostic stands
earlier, at the same place or later in the text; a few examples of each class go to --out, with
summary.json, which also lists every document of each class.

  python3 bench/differential/run.py [--count 60000] [--seed 1] [--jobs 4] OLD NEW
  python3 bench/differential/run.py --corpus FOLDER OLD NEW   # the .код files of a folder

Exits with 0 however the servers differ, 1 with --fail-on-diff when they do, 2 when the
driver itself fails.
"""
import argparse
import collections
import json
import multiprocessing
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402
from measure import frame  # noqa: E402  put on the path by generate

REQUESTS = ["textDocument/hover", "textDocument/definition"]


def read_frames(stream, into):
    """Puts every message body the server writes into `into`, then None at its end."""
    try:
        while True:
            length = None
            while True:
                line = stream.readline()
                if not line:
                    return
                if not line.strip():
                    break
                name, _, value = line.partition(b":")
                if name.strip().lower() == b"content-length":
                    length = int(value)
            into.put(stream.read(length))
    except (OSError, ValueError):
        return
    finally:
        into.put(None)


class Server:
    """One server process over pipes, started again after it dies or is stopped."""

    def __init__(self, path, timeout):
        self.path, self.timeout, self.process = path, timeout, None

    def start(self):
        self.process = subprocess.Popen([self.path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.messages = queue.Queue()
        threading.Thread(target=read_frames, args=(self.process.stdout, self.messages), daemon=True).start()
        self.send({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                   "params": {"processId": None, "rootUri": None, "capabilities": {}}})
        if self.wait(lambda m: m.get("id") == 0, time.monotonic() + self.timeout) is None:
            raise RuntimeError(f"{self.path} did not answer initialize")
        self.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})

    def send(self, message):
        self.process.stdin.write(frame(message))
        self.process.stdin.flush()

    def wait(self, test, deadline):
        """The raw body of the first message that passes `test`; None when the server ended."""
        while True:
            body = self.messages.get(timeout=max(0.0, deadline - time.monotonic()))
            if body is None:
                return None
            if test(json.loads(body)):
                return body

    def begin(self, uri, text, positions):
        """Sends the document's messages; `finish` collects the answers."""
        if self.process is None:
            self.start()
        self.deadline = time.monotonic() + self.timeout
        self.stopped = False
        self.watchdog = threading.Timer(self.timeout, self.stop)
        self.watchdog.start()
        document = {"uri": uri}
        messages = [{"jsonrpc": "2.0", "method": "textDocument/didOpen",
                     "params": {"textDocument": {"uri": uri, "languageId": "tuvra", "version": 1, "text": text}}}]
        # Every document's requests are numbered from 1: all of them are answered before the next.
        self.ids = list(range(1, len(positions) * len(REQUESTS) + 1))
        for id_, (method, (line, character)) in zip(self.ids, [(m, p) for p in positions for m in REQUESTS]):
            messages.append({"jsonrpc": "2.0", "id": id_, "method": method, "params": {
                "textDocument": document, "position": {"line": line, "character": character}}})
        messages.append({"jsonrpc": "2.0", "method": "textDocument/didClose", "params": {"textDocument": document}})
        try:
            for message in messages:
                self.send(message)
        except OSError:
            pass  # the server died: `finish` tells how

    def stop(self):
        self.stopped = True
        self.process.kill()

    def finish(self):
        """{"outcome": "answered", "answers": [diagnostics, answers…]} or the outcome alone. The
        server answers in order: the diagnostics of didOpen, the requests', those of didClose."""
        def published(m):
            return m.get("method") == "textDocument/publishDiagnostics"
        answers = []
        try:
            for test in [published] + [lambda m, i=i: m.get("id") == i for i in self.ids] + [published]:
                body = self.wait(test, self.deadline + 1)
                if body is None:
                    break
                answers.append(body)
        except queue.Empty:
            self.stop()
        self.watchdog.cancel()
        if len(answers) == len(self.ids) + 2:
            return {"outcome": "answered", "answers": [a.decode() for a in answers[:-1]]}
        try:
            status = self.process.wait(timeout=5)  # it closed its output: it is ending
        except subprocess.TimeoutExpired:
            self.stop()
            status = self.process.wait()
        self.process = None
        if self.stopped:
            return {"outcome": "timeout"}
        return {"outcome": f"signal {signal.Signals(-status).name}" if status < 0 else f"exit {status}"}

    def close(self):
        if self.process is not None:
            self.process.kill()
            self.process.wait()


def positions(text):
    """(line, UTF-16 column) of the first and the last name in the text."""
    names = [m for m in generate.NAME.finditer(text) if m.group() not in generate.KEYWORDS]
    found = []
    for m in names[:1] + names[-1:]:
        line_start = text.rfind("\n", 0, m.start()) + 1
        found.append((text.count("\n", 0, m.start()), len(text[line_start:m.start()].encode("utf-16-le")) // 2))
    return found


def kind(record):
    """What a server did with a document, in a word or three."""
    if record["outcome"] != "answered":
        return record["outcome"]
    diagnostics = json.loads(record["answers"][0])["params"]["diagnostics"]
    if not diagnostics:
        return "no diagnostic"
    message = diagnostics[0]["message"]
    semantic = message.startswith("[без точной позиции] ")
    if re.search("слишком (глубокая|много|длинное)", message):  # also inside an interpolation's message
        return "semantic limit message" if semantic else "limit message"
    if semantic:
        return "semantic message"
    if re.match("неожиданный символ|незакрытый текстовый литерал|не удалось разобрать", message):
        return "lexical message"
    return "syntax message"


def position(record):
    """(line, character) of the published diagnostic, or None."""
    if record["outcome"] != "answered":
        return None
    diagnostics = json.loads(record["answers"][0])["params"]["diagnostics"]
    if not diagnostics:
        return None
    start = diagnostics[0]["range"]["start"]
    return start["line"], start["character"]


def where(old, new):
    """Where the new diagnostic stands beside the old one, when both stand somewhere in the text."""
    before, after = position(old), position(new)
    if before is None or after is None or kind(old).startswith("semantic") or kind(new).startswith("semantic"):
        return ""
    return ", earlier" if after < before else ", same place" if after == before else ", later"


def difference(old, new):
    """The class of a difference, or None when the two records agree."""
    if old == new:
        return None
    old_kind, new_kind = kind(old), kind(new)
    if old_kind != new_kind:
        return f"{old_kind} → {new_kind}{where(old, new)}"
    parts = ["diagnostic"] + [f"{r.split('/')[1]} at {where} name" for where in ("first", "last") for r in REQUESTS]
    changed = [p for p, a, b in zip(parts, old["answers"], new["answers"]) if a != b]
    return f"{old_kind}, {' and '.join(changed)} differ{where(old, new) if 'diagnostic' in changed else ''}"


def document_text(source):
    if isinstance(source, str):
        with open(source, encoding="utf-8", errors="replace", newline="") as file:
            return os.path.basename(source)[: -len(".код")], file.read()
    return generate.document(*source)


SERVERS = []


def start_worker(old, new, timeout):
    SERVERS[:] = [Server(old, timeout), Server(new, timeout)]


def check(source):
    """(name, old record, new record) of one document."""
    name, text = document_text(source)
    uri = "file:///differential/" + urllib.parse.quote(name + ".код")
    where = positions(text)
    for server in SERVERS:
        server.begin(uri, text, where)
    return (name, *[server.finish() for server in SERVERS])


def family(name):
    """generated.valid, long.generic_call, deep.parentheses …: the name without the sizes and index."""
    return re.sub(r"_(args|statements|mixed)?\d+$", "", ".".join(name.split(".")[:2]))


def write_example(folder, source, name, old, new):
    os.makedirs(folder, exist_ok=True)
    _, text = document_text(source)
    with open(os.path.join(folder, name + ".код"), "w", encoding="utf-8", newline="") as file:
        file.write(text)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as file:
        json.dump({"old": old, "new": new}, file, ensure_ascii=False, indent=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--corpus", help="a folder of .код documents instead of generated ones")
    parser.add_argument("--count", type=int, default=60_000)
    parser.add_argument("--start", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=10, help="seconds per document and server")
    parser.add_argument("--examples", type=int, default=3, help="documents kept per class")
    parser.add_argument("--out", default="differential-out")
    parser.add_argument("--fail-on-diff", action="store_true")
    arguments = parser.parse_args()
    if arguments.corpus:
        sources = sorted(os.path.join(arguments.corpus, f) for f in os.listdir(arguments.corpus) if f.endswith(".код"))
    else:
        sources = [(arguments.seed, i) for i in range(arguments.start, arguments.start + arguments.count)]
    servers = [os.path.abspath(s) for s in (arguments.old, arguments.new)]

    started = time.monotonic()
    classes = collections.defaultdict(list)
    folders = {}
    outcomes = {"old": collections.Counter(), "new": collections.Counter()}
    unanswered = {"old": [], "new": []}
    identical = 0
    with multiprocessing.Pool(arguments.jobs, start_worker, (*servers, arguments.timeout)) as pool:
        results = pool.imap(check, sources, chunksize=8)
        for done, (source, (name, old, new)) in enumerate(zip(sources, results), 1):
            for side, record in (("old", old), ("new", new)):
                if record["outcome"] != "answered":
                    outcomes[side][f"{family(name)}: {record['outcome']}"] += 1
                    unanswered[side].append(name)
            found = difference(old, new)
            if found is None:
                identical += 1
            else:
                key = (family(name), found)
                folder = os.path.join(arguments.out, "examples", f"{len(folders):03d}-{key[0]}")
                folder = folders.setdefault(key, folder)
                if len(classes[key]) < arguments.examples:
                    write_example(folder, source, name, old, new)
                classes[key].append(name)
            if done % 1000 == 0:
                print(f"{done} documents, {done - identical} different, {time.monotonic() - started:.0f} s",
                      file=sys.stderr, flush=True)

    seconds = time.monotonic() - started
    summary = {
        "old": servers[0], "new": servers[1], "documents": len(sources), "identical": identical,
        "different": len(sources) - identical, "seconds": round(seconds, 1), "jobs": arguments.jobs,
        "not_answered": {side: dict(sorted(c.items())) for side, c in outcomes.items()},
        "not_answered_documents": unanswered,
        "classes": [{"family": f, "class": c, "count": len(names), "folder": folders[(f, c)],
                     "examples": names[:arguments.examples], "documents": names}
                    for (f, c), names in sorted(classes.items(), key=lambda item: -len(item[1]))],
    }
    os.makedirs(arguments.out, exist_ok=True)
    with open(os.path.join(arguments.out, "summary.json"), "w", encoding="utf-8") as file:
        json.dump(summary, file, ensure_ascii=False, indent=1)
    print(f"{len(sources)} documents in {seconds:.0f} s: {identical} identical, {len(sources) - identical} different")
    for side, counter in outcomes.items():
        for what, count in sorted(counter.items()):
            print(f"  not answered by {side}: {what}: {count}")
    for entry in summary["classes"]:
        print(f"  {entry['count']:6d}  {entry['family']}: {entry['class']}  e.g. {', '.join(entry['examples'])}")
    return 1 if arguments.fail_on_diff and identical < len(sources) else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # noqa: BLE001  the driver's own failure, not the servers'
        print(f"run.py: {error!r}", file=sys.stderr)
        sys.exit(2)

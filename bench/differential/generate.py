#!/usr/bin/env python3
"""Documents for the differential check of the language server, the same for the same seed.

Document i is named FAMILY.VARIANT.INDEX and depends only on the seed and i, so the driver's
workers make their own share and a folder written here holds the same texts. Families:

  generated  random programs from the grammar, valid or with one error put in
  mutation   tokens or characters deleted, doubled, swapped or put in, in generated programs,
             the texts of the test suites, the fuzz seed corpora and the construct benchmark's
             documents (also unchanged)
  long       2,000 to 2,100 tokens of plain statements, then a construct across the point where
             the parser's token list is cut into pieces of 2,048
  deep       985 to 1,005 levels of one kind of nesting, and flat runs whose tentative readings nest

  python3 bench/differential/generate.py [--seed 1] [--count 60000] [--start 0] FOLDER
"""
import argparse
import functools
import json
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "bench", "constructs"))
import measure  # noqa: E402  the construct benchmark's documents

KEYWORDS = set(
    "функция структура внешняя как контракт подключить если иначе для каждого в пока вернуть публично приватно "
    "результат успех ошибка слабая неизменно ссылка параллельно детерминировано канал это прервать продолжить "
    "конец из целое целое8 целое16 целое32 целое64 беззнак8 беззнак16 беззнак32 беззнак64 дробное дробное32 "
    "дробное64 текст верно и или не меньше больше да нет неуказано".split())
TOKEN = re.compile(r'"(?:\\.|[^"\\])*"?|//[^\n]*|/\*.*?(?:\*/|$)|\d+(?:\.\d+)?|[^\W\d]\w*|[=!<>]=|&&|\|\||->|\S',
                   re.S)
NAME = re.compile(r"[^\W\d]\w*")

# Declarations every long and deep document starts with.
GENERIC = "функция ф<Т>(Т а): Т\n  вернуть а;\nконец\n"
PRELUDE = GENERIC + """структура Я<Т>
  Т п;
конец
структура С
  целое поле;
  функция м<У>(У х): У
    вернуть х;
  конец
конец
функция г(целое а): целое
  вернуть а;
конец
"""
LOCALS = "  целое а = 1;\n  целое б = 2;\n  Я<целое> я = Я<целое>(1);\n  С с = С(1);\n"


def body(statements, declarations=PRELUDE, locals_=LOCALS):
    return declarations + "функция главная()\n" + locals_ + statements + "конец\n"


# ---- generated programs -------------------------------------------------------------------

class Program:
    """A random program: structs, generic and plain functions, and bodies that use them."""

    BINARY = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>"]
    COMPARE = ["==", "!=", "<", ">", "<=", ">=", "меньше", "больше", "не больше", "не меньше"]

    def __init__(self, rng):
        self.rng = rng
        self.functions = []  # (name, parameter count)
        self.structs = []  # (name, fields)
        self.scope = []
        self.returns = False  # whether the function being written returns a value

    def name(self, stem):
        return stem + str(self.rng.randrange(1000))

    def integer(self, depth=0):
        r, pick = self.rng, self.rng.random()
        ints = [n for n, t in self.scope if t == "целое"]
        if depth > 3 or pick < 0.3:
            return r.choice(ints) if ints and r.random() < 0.7 else str(r.randrange(100))
        if pick < 0.55:  # the bit operators bind looser than comparisons
            op = r.choice(self.BINARY)
            text = f"{self.integer(depth + 1)} {op} {self.integer(depth + 1)}"
            return f"({text})" if op in "&|^" else text
        if pick < 0.62:
            return f"({self.integer(depth + 1)})"
        if pick < 0.68:
            return r.choice(["-", "~", "- "]) + self.integer(depth + 1)
        if pick < 0.74:
            return r.choice(["ф<целое>(", "ф из целое("]) + self.integer(depth + 1) + ")"
        if pick < 0.8:
            return f"целое({r.choice(['', 'целое8', 'дробное'])}({self.integer(depth + 1)}))"
        if pick < 0.85:
            op = r.choice(["наложить_маску", "включить_биты", "переключить_биты", "сдвинуть_влево"])
            return f"{op}({self.integer(depth + 1)}, {self.integer(depth + 1)})"
        if pick < 0.9 and self.functions:
            f, count = r.choice(self.functions)
            return f"{f}({', '.join(self.integer(depth + 1) for _ in range(count))})"
        arrays = [n for n, t in self.scope if t == "массив"]
        if pick < 0.95 and arrays:
            return f"{r.choice(arrays)}[{r.randrange(4)}]"
        structs = [n for n, t in self.scope if t == "структура"]
        if structs:
            return f"{r.choice(structs)}.х"
        return str(r.randrange(10 ** r.randrange(1, 19)))

    def condition(self, depth=0):
        r, pick = self.rng, self.rng.random()
        if depth > 2 or pick < 0.5:
            return f"{self.integer(depth + 1)} {r.choice(self.COMPARE)} {self.integer(depth + 1)}"
        if pick < 0.8:
            return f"{self.condition(depth + 1)} {r.choice(['и', 'или', '&&', '||'])} {self.condition(depth + 1)}"
        if pick < 0.9:
            return r.choice(["не ", "!"]) + f"({self.condition(depth + 1)})"
        return r.choice(["да", "нет", "ф<верно>(да)"])

    def text(self):
        r = self.rng
        ints = [n for n, t in self.scope if t == "целое"] or ["0"]
        parts = ["сумма: ", "${" + self.integer(2) + "}", "%(" + self.integer(2) + ")%", "%" + r.choice(ints) + "%",
                 "$" + r.choice(ints), "100%%", "$ ", "% ", " и ", "\\n"]
        return '"' + "".join(r.choice(parts) for _ in range(r.randrange(1, 5))) + '"'

    def declare(self, name, kind):
        self.scope.append((name, kind))
        return name

    def statement(self, depth, in_loop):
        r, pick = self.rng, self.rng.random()
        pad = "  " * (depth + 1)
        if depth < 4 and pick < 0.12:
            head = f"если ({self.condition()})"
            text = pad + head + "\n" + self.block(depth + 1, in_loop)
            if r.random() < 0.4:
                text += pad + r.choice(["иначе\n", f"иначе если ({self.condition()})\n"])
                text += self.block(depth + 1, in_loop)
            return text + pad + "конец\n"
        if depth < 4 and pick < 0.18:
            return pad + f"пока ({self.condition()})\n" + self.block(depth + 1, True) + pad + "конец\n"
        if depth < 4 and pick < 0.23:
            arrays = [n for n, t in self.scope if t == "массив"] or ["[1, 2, 3]"]
            loop = f"для каждого з{depth} в {r.choice(arrays)}\n"
            self.declare(f"з{depth}", "целое")
            loop += self.block(depth + 1, True)
            self.scope.pop()
            return pad + loop + pad + "конец\n"
        if depth < 3 and pick < 0.25:
            head = "параллельно" + r.choice(["", " детерминировано"])
            return pad + head + "\n" + self.block(depth + 1) + pad + "конец\n"
        if pick < 0.27 and in_loop:
            return pad + r.choice(["прервать;", "продолжить;"]) + "\n"
        if pick < 0.45:
            kind = r.choice(["целое", "целое", "верно", "текст", "дробное", "массив", "список", "структура"])
            v = self.name("п")
            if kind == "целое":
                line = f"{r.choice(['', 'неизменно '])}целое {v} = {self.integer()};"
            elif kind == "верно":
                line = f"верно {v} = {self.condition()};"
            elif kind == "текст":
                line = f"текст {v} = {self.text()};"
            elif kind == "дробное":
                line = f"дробное {v} = дробное({self.integer()}) * 1.5;"
            elif kind == "массив":
                line = f"целое[3] {v} = [{self.integer()}, {self.integer()}, {self.integer()}];"
            elif kind == "список":
                line = f"Список из целое {v} = Список из целое();\n{pad}{v}.добавить({self.integer()});"
            elif self.structs:
                s, fields = r.choice(self.structs)
                line = f"{s} {v} = {s}({', '.join(self.integer() for _ in fields)});"
            else:
                kind, line = "целое", f"целое {v} = 0;"
            self.declare(v, kind)
            return pad + line + "\n"
        if pick < 0.6:
            ints = [n for n, t in self.scope if t == "целое"]
            if ints:
                return pad + f"{r.choice(ints)} = {self.integer()};\n"
        if pick < 0.7 and self.returns:
            return pad + f"вернуть {self.integer()};\n"
        if pick < 0.8 and self.structs:
            structs = [n for n, t in self.scope if t == "структура"]
            if structs:
                return pad + f"вывести({r.choice(structs)}.длина());\n"
        return pad + f"вывести({r.choice([self.integer(), self.text(), self.condition()])});\n"

    def block(self, depth, in_loop=False):
        saved = len(self.scope)
        text = "".join(self.statement(depth, in_loop) for _ in range(self.rng.randrange(1, 6)))
        del self.scope[saved:]
        return text

    def struct(self):
        name = "Т" + self.name("очка")
        fields = ["х"] + [self.name("поле") for _ in range(self.rng.randrange(3))]
        text = f"структура {name}\n" + "".join(f"  публично целое {f};\n" for f in fields)
        text += "  функция длина(): целое\n    вернуть это.х * это.х;\n  конец\nконец\n"
        self.structs.append((name, fields))
        return text

    def function(self):
        r = self.rng
        name = self.name("функ")
        parameters = [self.name("а") for _ in range(r.randrange(4))]
        generic = r.random() < 0.2
        if generic:
            header = f"функция {name}<Т>({', '.join('Т ' + p for p in parameters) or 'Т х'}): Т\n"
            return header + f"  вернуть {parameters[0] if parameters else 'х'};\nконец\n"
        self.scope, self.returns = [(p, "целое") for p in parameters], True
        header = f"функция {name}({', '.join('целое ' + p for p in parameters)}){r.choice([': целое', ' -> целое'])}\n"
        text = header + self.block(0) + f"  вернуть {self.integer()};\nконец\n"
        self.functions.append((name, len(parameters)))
        return text

    def build(self, size):
        r = self.rng
        text = PRELUDE
        while len(text) < size:
            text += self.struct() if r.random() < 0.25 else self.function()
        self.scope, self.returns = [], False
        return text + "функция главная()\n" + self.block(0) + "конец\n"


# Errors put into a valid program: (variant, change of the text).
def put_error(rng, text):
    choices = [
        ("unknown_name", lambda t: t.replace("вернуть ", "вернуть неизвестное + ", 1)),
        ("missing_semicolon", lambda t: t.replace(";", "", 1)),
        ("missing_end", lambda t: t[: t.rfind("конец")]),
        ("wrong_type", lambda t: t + "функция х()\n  целое у = \"т\";\nконец\n"),
        ("unclosed_paren", lambda t: t.replace(")", "", 1)),
        ("unclosed_text", lambda t: t + '"'),
        ("bad_character", lambda t: t.replace("\n", " #\n", 1)),
        ("open_interpolation", lambda t: t.replace("вывести(", 'вывести("${", ', 1)),
        ("bad_generic_call", lambda t: t.replace("вывести(", "вывести(ф<целое>(1, ), ", 1)),
        ("duplicate_function", lambda t: t + t[t.find("функция"):t.find("конец\n") + 6]),
    ]
    variant, change = rng.choice(choices)
    return variant, change(text)


def generated(rng):
    size = rng.choice([200, 500, 1000, 2000, 4000]) if rng.random() < 0.97 else rng.choice([15_000, 40_000, 100_000])
    text = Program(rng).build(size)
    if rng.random() < 0.5:
        return "valid", text
    return put_error(rng, text)


# ---- texts of the repository --------------------------------------------------------------

CPP_PIECE = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\])\'|R"([^(]*)\((.*?)\)\1"|"((?:\\.|[^"\\\n])*)"', re.S)
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", '"': '"', "'": "'", "\\": "\\", "?": "?"}


def cpp_strings(source):
    """The string literals of a C++ file, adjacent ones joined, escapes resolved."""
    found, last_end = [], -1
    for match in CPP_PIECE.finditer(source):
        if match.group(2) is not None:
            text = match.group(2)
        elif match.group(3) is not None:
            text = re.sub(r"\\x([0-9a-fA-F]{1,2})|\\(.)", lambda m: chr(int(m.group(1), 16)) if m.group(1)
                          else ESCAPES.get(m.group(2), m.group(2)), match.group(3))
        else:
            continue
        if found and source[last_end:match.start()].strip() == "":
            found[-1] += text
        else:
            found.append(text)
        last_end = match.end()
    return found


@functools.lru_cache(maxsize=None)
def repository_texts(origin):
    """For "tests", the strings of the front end's and server's tests that look like code; for
    "fuzz", the seed corpora of the fuzz targets that take a document."""
    texts = []
    if origin == "tests":
        for folder in ["indexes", "lexer", "lsp", "lsp_requests", "parser", "semantic", "syntax_tree"]:
            path = os.path.join(ROOT, "tests", folder)
            for file in sorted(os.listdir(path)):
                if file.endswith(".cpp"):
                    with open(os.path.join(path, file), encoding="utf-8") as source:
                        texts += [t for t in cpp_strings(source.read()) if len(t) > 2 and re.search("[а-яА-Я]", t)]
        return texts
    for folder, skip in [("lexer", 0), ("parser", 0), ("semantic", 0), ("lsp_requests", 2), ("lsp", None)]:
        path = os.path.join(ROOT, "fuzz", folder, "corpus")
        for file in sorted(os.listdir(path)):
            with open(os.path.join(path, file), "rb") as corpus:
                data = corpus.read()
            if skip is None:  # whole sessions: the texts they open or change to
                for m in re.finditer(rb'"text"\s*:\s*("(?:\\.|[^"\\])*")', data):
                    try:
                        texts.append(json.loads(m.group(1)))
                    except ValueError:
                        pass
            else:
                texts.append(data[skip:].decode("utf-8", "replace"))
    return texts


def as_document(text):
    """A statement or expression of a test as a whole program; whole programs stay as they are."""
    first = NAME.match(text.lstrip())
    if first and first.group() in ("функция", "структура", "контракт", "внешняя", "подключить"):
        return text
    if text.rstrip().endswith(("конец", ";")):
        return "функция главная()\n  целое а = 1;\n" + text + "\nконец\n"
    return "функция главная()\n  целое а = 1;\n  вывести(" + text + ");\nконец\n"


@functools.lru_cache(maxsize=None)
def construct(name, size):
    build, _ = measure.CONSTRUCTS[name]
    return build(size)


def construct_document(rng):
    name = rng.choice(sorted(measure.CONSTRUCTS))
    size = 0 if name in measure.FIXED_SIZE else rng.choice([3_000, 10_000, 30_000, 100_000])
    return name, construct(name, size)


# ---- mutations ----------------------------------------------------------------------------

INSERTED = ["(", ")", "[", "]", "<", ">", ",", ";", "=", ".", "?", ":", "->", "из", "конец", "иначе", "если (а)",
            "функция", "целое", "Я<", "ф<целое>(", "а", "\"${а}\"", "\"${\"", "%(", ")%", "\"", "/*", "//", "{",
            "}", "не", "-", "~", "1", "1.5", "99999999999999999999", "неуказано", "это", "вернуть", "\ufeff", "#",
            "\u00a0", "\r\n", "\t", "𝔘"]


def mutate(rng, text):
    """One to four changes of tokens or characters."""
    for _ in range(rng.randrange(1, 5)):
        tokens = [m.span() for m in TOKEN.finditer(text)]
        kind = rng.choice(["delete", "duplicate", "swap", "insert", "char"])
        if not tokens or kind == "char":
            at = rng.randrange(len(text) + 1)
            character = chr(rng.choice([rng.randrange(32, 0x500), rng.randrange(0xD800),
                                        rng.randrange(0xE000, 0x110000)]))
            text = rng.choice([text[:at] + text[at + 1:], text[:at] + text[at:at + 1] + text[at:],
                               text[:at] + character + text[at:]])
            continue
        i = rng.randrange(len(tokens))
        start, end = tokens[i]
        if kind == "delete":
            text = text[:start] + text[end:]
        elif kind == "duplicate":
            text = text[:end] + " " + text[start:end] + text[end:]
        elif kind == "swap" and i + 1 < len(tokens):
            s2, e2 = tokens[i + 1]
            text = text[:start] + text[s2:e2] + text[end:s2] + text[start:end] + text[e2:]
        else:
            kind = "insert"
            text = text[:start] + rng.choice(INSERTED) + " " + text[start:]
    return text


def mutation(rng):
    source = rng.random()
    if source < 0.35:
        origin, text = "generated", Program(rng).build(rng.choice([200, 500, 1000, 3000]))
    elif source < 0.85:
        origin = "tests" if source < 0.7 else "fuzz"
        text = rng.choice(repository_texts(origin))
        text = as_document(text) if rng.random() < 0.7 else text
    else:
        origin, (_, text) = "constructs", construct_document(rng)
        if rng.random() < 0.2:
            return "constructs_unchanged", text
    return origin, mutate(rng, text)


# ---- long texts ---------------------------------------------------------------------------

def tokens(text):
    return sum(1 for _ in TOKEN.finditer(text))


def argument_padding(n):
    return "  вывести(" + ", ".join(["1"] * n) + ");\n"


def statement_padding(count):
    """Statements of exactly `count` tokens (at least 5)."""
    rest = ["", "  вывести(а);\n", "  а;\n", "  вывести(а);\n  а;\n"][count % 4]
    return "  а = 1;\n" * ((count - tokens(rest)) // 4) + rest


def sum_of(n, term="а"):
    return " + ".join([term] * n)


# The construct after the padding: each takes a small number that varies it.
LONG_CONSTRUCTS = {
    "generic_call_type_word": lambda k: f"  вывести(ф<целое>({sum_of(10)}, целое));\n",
    "generic_call_type_words": lambda k: f"  вывести(ф<целое>({sum_of(k)}, целое, текст, верно));\n",
    "generic_method_type_word": lambda k: f"  С с = С(1);\n  вывести(с.м<целое>({sum_of(10)}, целое));\n",
    "generic_method_local": lambda k: f"  вывести(а.м<целое>({sum_of(k)}, целое));\n",
    "generic_call": lambda k: f"  вывести(ф<целое>({sum_of(k)}));\n",
    "generic_call_from": lambda k: f"  С с = С(1);\n  вывести(ф из целое({sum_of(k)}), с.м из целое(а));\n",
    "generic_call_failing": lambda k: f"  вывести(ф<целое>({sum_of(k)}, ));\n",
    "comparisons": lambda k: "  вывести(" + ", ".join(["а < а"] * k) + ", а);\n",
    "closing_types": lambda k: "  вывести(" + "Я < " * k + "а" + " > [1]" * k + ");\n",
    "nested_generic_calls": lambda k: "  вывести(" + "ф<целое>(" * k + "а" + ")" * k + ");\n",
    "deep_type_declaration": lambda k: "  " + "Я<" * k + "целое" + ">" * k + " х = неуказано;\n",
    "interpolation": lambda k: f'  вывести("${{ф<целое>({sum_of(k)})}} %(а + а)% %а%");\n',
    "casts_and_arrays": lambda k: f"  целое[3] м = [целое({sum_of(k)}), дробное(а), 1];\n  вывести(м[0]);\n",
    "prefixed_calls": lambda k: "  вывести(" + "- -а < Я > (" * k + "1" + ")" * k + ");\n",
    "block_end": lambda k: "  если (а < а)\n" + f"    вывести({sum_of(k)});\n" + "  иначе\n    а = 1;\n  конец\n",
}
LONG_HEAD = GENERIC + "функция главная()\n  целое а = 1;\n"
LONG_TAIL = "конец\n" + PRELUDE[len(GENERIC):]
PIECE = 2048


def long_text(index):
    """Every construct after a call of 990 to 1,030 arguments, as in the first piece of an
    ordinary long text; then after plain statements that put the end of the first piece on
    each token of the construct in turn, from a few tokens before it to a few after."""
    names = sorted(LONG_CONSTRUCTS)
    name = names[index % len(names)]
    round_ = index // len(names)
    construct = LONG_CONSTRUCTS[name](1 + round_ % 12)
    if round_ % 2 == 0:
        n = 990 + round_ // 2 % 41
        padding, label = argument_padding(n), f"args{n}"
    else:
        length = tokens(construct)
        cut = -4 + round_ // 2 % (length + 8)  # the construct's token that starts the second piece
        padding = statement_padding(PIECE - cut - tokens(LONG_HEAD))
        label = f"statements{tokens(padding)}"
    return f"{name}_{label}", LONG_HEAD + padding + construct + LONG_TAIL


# ---- deep texts ---------------------------------------------------------------------------

def nested(opening, inner, closing):
    return lambda n: opening * n + inner + closing * n


def in_print(expression):
    return lambda n: "  вывести(" + expression(n) + ");\n"


def interpolations(levels, parentheses):
    """`levels` texts, each interpolating the next inside `parentheses` brackets: each level
    escapes the quotes and backslashes of the one inside once more."""
    text = "а"
    for _ in range(levels):
        inner = text.replace("\\", "\\\\").replace('"', '\\"')
        text = '"${' + "(" * parentheses + inner + ")" * parentheses + '}"'
    return text


def blocks(opening, closing):
    return lambda n: "  " + opening * n + "а = 1;\n" + closing * n


def prefixed(bottom, prefix="- -а < Б > ("):
    return in_print(lambda n: prefix * n + bottom + ")" * n)


def mixed_nesting(n):
    rng, text, closing = random.Random(n), "", ""
    for _ in range(n):
        opening, end = rng.choice([("(", ")"), ("а[", "]"), ("[", "]"), ("г(", ")"), ("ф<целое>(", ")"), ("- ", ""),
                                   ("не ", ""), ("с.м<целое>(", ")"), ("ф из целое(", ")")])
        text, closing = text + opening, end + closing
    return "  вывести(" + text + "а" + closing + ");\n"


DEEP_CONSTRUCTS = {
    "parentheses": in_print(nested("(", "а", ")")),
    "indexes": in_print(nested("а[", "а", "]")),
    "array_literals": in_print(nested("[", "1", "]")),
    "call_arguments": in_print(nested("г(", "1", ")")),
    "generic_calls": in_print(nested("ф<целое>(", "1", ")")),
    "generic_calls_from": in_print(nested("ф из целое(", "1", ")")),
    "method_calls": in_print(nested("с.м<целое>(", "1", ")")),
    "type_arguments_declaration": lambda n: "  " + nested("Я<", "целое", ">")(n) + " х = неуказано;\n",
    "type_arguments_call": in_print(lambda n: "ф<" + nested("Я<", "целое", ">")(n) + ">(неуказано)"),
    "type_arguments_constructor": in_print(lambda n: nested("Я<", "целое", ">")(n) + "(неуказано)"),
    "from_chain_declaration": lambda n: "  " + "Список из " * n + "целое х = неуказано;\n",
    "from_chain_call": in_print(lambda n: "Список из " * n + "целое()"),
    "array_suffixes": lambda n: "  целое" + "[1]" * n + " х = неуказано;\n",
    "array_suffixes_parentheses": lambda n: "  целое" + "(1)" * n + " х = неуказано;\n",
    "minus": in_print(lambda n: "- " * n + "а"),
    "not": in_print(lambda n: "не " * n + "а"),
    "tilde": in_print(lambda n: "~" * n + "а"),
    "if_blocks": blocks("если (а)\n", "конец\n"),
    "brace_blocks": blocks("если (а) {\n", "}\n"),
    "while_blocks": blocks("пока (а)\n", "конец\n"),
    "parallel_blocks": blocks("параллельно\n", "конец\n"),
    "interpolation_parentheses": in_print(lambda n: interpolations(1, n)),
    "interpolations_split": in_print(lambda n: interpolations(1 + n % 9, n // (1 + n % 9))),
    "interpolations_full": in_print(lambda n: interpolations(2 + n % 4, n)),
    "prefixed_calls": prefixed("1"),
    "prefixed_calls_declared_type": prefixed("1", "- -а < Я > ("),
    "prefixed_calls_from_error": prefixed("а из Я"),
    "prefixed_calls_type_word": prefixed("целое"),
    "prefixed_calls_generic_no_call": prefixed("ф<Я>"),
    "prefixed_calls_interpolation_error": prefixed('"${а а}"'),
    "prefixed_not_calls": prefixed("1", "не а < Я > ("),
    "prefixed_method_calls": prefixed("1", "-а.м<Я>("),
    "parentheses_around_generic": lambda n: "  вывести(" + "(" * n + "ф<целое>(((а)))" + ")" * n + ");\n",
    "type_array_declaration": lambda n: "  Б" + "[1]" * n + " х = неуказано;\n",
    "index_assignment": lambda n: "  а" + "[1]" * n + " = 1;\n",
    "call_chain": lambda n: "  а" + "(1)" * n + ";\n",
    "comparison_statement": lambda n: "  а" + " < а" * n + ";\n",
    "mixed": mixed_nesting,
}


def deep_text(index, rng):
    """Every kind of nesting in turn at every depth of 985 to 1,005, and flat comparisons."""
    names = sorted(DEEP_CONSTRUCTS) + ["flat_comparisons"]
    name = names[index % len(names)]
    if name == "flat_comparisons":
        pairs = int(10 * 500 ** rng.random())
        return f"{name}_{pairs}", body("  вывести(" + ", ".join(["а < б"] * pairs) + ");\n")
    n = 985 + (index // len(names)) % 21
    return f"{name}_{n}", body(DEEP_CONSTRUCTS[name](n))


# ---- the corpus ---------------------------------------------------------------------------

def document(seed, index):
    """(name, text) of document `index`: 40 in 100 generated, 40 mutations, 8 long, 12 deep."""
    rng = random.Random(f"{seed}:{index}")
    slot, round_ = index % 100, index // 100
    if slot < 40:
        family, (variant, text) = "generated", generated(rng)
    elif slot < 80:
        family, (variant, text) = "mutation", mutation(rng)
    elif slot < 88:
        family, (variant, text) = "long", long_text(round_ * 8 + slot - 80)
    else:
        family, (variant, text) = "deep", deep_text(round_ * 12 + slot - 88, rng)
    return f"{family}.{variant}.{index:06d}", text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=60_000)
    parser.add_argument("--start", type=int, default=0)
    arguments = parser.parse_args()
    os.makedirs(arguments.folder, exist_ok=True)
    for index in range(arguments.start, arguments.start + arguments.count):
        name, text = document(arguments.seed, index)
        with open(os.path.join(arguments.folder, name + ".код"), "w", encoding="utf-8", newline="") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

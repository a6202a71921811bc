#!/usr/bin/env python3
"""One-off extraction of the T-SQL statements that a folder of Markdown documents quotes.

Run by hand from the repository root (the build never runs it):

    python3 platform/tsql/tools/extract_corpus.py <documents folder> platform/tsql/corpus/statements.sql

It reads the numbered documents of the folder (names ending in "-<number>.md"), in name order.
It collects double-quoted strings (single- and multi-line), backticked strings
and fenced code blocks, expands the escapes \\n \\r \\t \\", keeps the texts that
are complete statements or batches, fills printf placeholders with literal
values (rules in platform/tsql/corpus/README.md), and writes the distinct texts
in first-seen order, each followed by a line holding only U+001E.
"""
import glob
import os
import re
import sys

SEPARATOR = "\x1e"

KEYWORDS = ("SELECT", "INSERT", "UPDATE", "DELETE", "DECLARE", "IF", "EXEC", "EXECUTE",
            "CREATE", "ALTER", "DROP", "SET", "USE", "BEGIN", "TRUNCATE", "BACKUP", "DBCC",
            "WITH", "WHILE", "PRINT", "RAISERROR", "COMMIT", "ROLLBACK", "RESTORE", "GRANT")

SET_OPTIONS = re.compile(r"^SET\s+(@|\?|NOCOUNT|LOCK_TIMEOUT|XACT_ABORT|ANSI_|QUOTED_IDENTIFIER|"
                         r"ARITHABORT|CONCAT_NULL|NUMERIC_ROUNDABORT|DATEFORMAT|DATEFIRST|"
                         r"TRANSACTION|IDENTITY_INSERT|ROWCOUNT|DEADLOCK_PRIORITY|IMPLICIT_TRANSACTIONS|"
                         r"LANGUAGE|TEXTSIZE|STATISTICS|SHOWPLAN|FMTONLY|NOEXEC|CURSOR_CLOSE|CONTEXT_INFO)", re.I)

# What must follow the first keyword for the text to be a statement and not prose.
SHAPES = {
    "SELECT": re.compile(r"\bFROM\b|@|\?|\(|^SELECT\s+[\w'%-]+\s*$|=|\bAS\b|'", re.I),
    "INSERT": re.compile(r"^INSERT\s+(INTO\s+)?[#\w\[\]%.]+", re.I),
    "UPDATE": re.compile(r"^UPDATE\s+\S+.*\bSET\b", re.I | re.S),
    "DELETE": re.compile(r"^DELETE\s+(FROM\s+)?[#\w\[\]%.]+", re.I),
    "DECLARE": re.compile(r"^DECLARE\s+@", re.I),
    "IF": re.compile(r"^IF\s*(NOT\s+)?(EXISTS|\(|@|OBJECT_ID|\d)", re.I),
    "EXEC": re.compile(r"^EXEC\s+[\w@?%.\[\]#]", re.I),
    "EXECUTE": re.compile(r"^EXECUTE\s+[\w@?%.\[\]#]", re.I),
    "CREATE": re.compile(r"^CREATE\s+(UNIQUE\s+|CLUSTERED\s+|NONCLUSTERED\s+)*(TABLE|INDEX|VIEW|PROCEDURE|PROC|FUNCTION|TRIGGER|DATABASE|STATISTICS|LOGIN|USER|ROLE|SCHEMA|TYPE)\b", re.I),
    "ALTER": re.compile(r"^ALTER\s+(TABLE|INDEX|VIEW|PROCEDURE|PROC|FUNCTION|TRIGGER|DATABASE|LOGIN|USER|ROLE)\b", re.I),
    "DROP": re.compile(r"^DROP\s+(TABLE|INDEX|VIEW|PROCEDURE|PROC|FUNCTION|TRIGGER|DATABASE|STATISTICS|LOGIN|USER|ROLE|TYPE)\b", re.I),
    "SET": SET_OPTIONS,
    "USE": re.compile(r"^USE\s+[\w\[%]", re.I),
    "BEGIN": re.compile(r"^BEGIN\s+(TRAN|TRANSACTION|DISTRIBUTED)\b|^BEGIN\s+(SELECT|UPDATE|INSERT|DELETE|DECLARE|IF|SET|EXEC)\b", re.I),
    "TRUNCATE": re.compile(r"^TRUNCATE\s+TABLE\s+\S", re.I),
    "BACKUP": re.compile(r"^BACKUP\s+(DATABASE|LOG)\b", re.I),
    "RESTORE": re.compile(r"^RESTORE\s+(DATABASE|LOG|FILELISTONLY|HEADERONLY|VERIFYONLY)\b", re.I),
    "DBCC": re.compile(r"^DBCC\s+\w+", re.I),
    "WITH": re.compile(r"^WITH\s+\w+\s*(\([^)]*\)\s*)?AS\s*\(", re.I),
    "WHILE": re.compile(r"^WHILE\s*(\(|@|EXISTS|NOT)", re.I),
    "PRINT": re.compile(r"^PRINT\s+['@N]", re.I),
    "RAISERROR": re.compile(r"^RAISERROR\s*\(", re.I),
    "COMMIT": re.compile(r"^COMMIT(\s+(TRAN|TRANSACTION|WORK))?\s*;?\s*$", re.I),
    "ROLLBACK": re.compile(r"^ROLLBACK(\s+(TRAN|TRANSACTION|WORK))?\s*;?\s*$", re.I),
    "GRANT": re.compile(r"^GRANT\s+\w+.*\bON\b", re.I | re.S),
}

# A text ending like this is the head of a statement that the code completes.
DANGLING = re.compile(r"(\b(WHERE|AND|OR|FROM|JOIN|ON|SET|BY|SELECT|IN|VALUES|INTO|NOT|AS|CASE|WHEN|THEN|"
                      r"ELSE|UNION|ALL|HAVING|BETWEEN|LIKE|IS|EXISTS|TOP|DISTINCT|UPDATE|INSERT|DELETE|"
                      r"DECLARE|EXEC|EXECUTE|IF|WHILE|BEGIN)|[,(=<>+*/-])\s*$", re.I)

# Object kinds with no name after them, options with no value: heads the code completes.
FRAGMENT = re.compile(r"(\b(TABLE|DATABASE|FUNCTION|VIEW|PROCEDURE|TRIGGER|INDEX|LOCK_TIMEOUT)|^SET\s+@\w+)\s*;?\s*$", re.I)


def has_body(t):
    """IF/WHILE with a statement after the condition (parenthesised parts removed)."""
    flat = t
    while True:
        nxt = re.sub(r"\([^()]*\)", " ", flat)
        if nxt == flat:
            break
        flat = nxt
    return re.search(r"\b(SELECT|UPDATE|INSERT|DELETE|EXEC|EXECUTE|SET|RETURN|PRINT|RAISERROR|BEGIN|DROP|"
                     r"CREATE|ALTER|DECLARE|TRUNCATE|IF|WHILE|BREAK|CONTINUE|COMMIT|ROLLBACK)\b", flat[2:], re.I) is not None


PLACEHOLDER = re.compile(r"%%|%[-+ 0#]*(\d+|\*)?(\.(\d+|\*))?(I64|ll|l|h|L)?([diuxXfFeEgGsScC])")


def expand_escapes(s):
    out = []
    i = 0
    while i < len(s):
        c = s[i]
        if c == "\\" and i + 1 < len(s):
            n = s[i + 1]
            out.append({"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}.get(n, n if not n.isalnum() else "\\" + n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def first_keyword(s):
    m = re.match(r"\s*([A-Za-z]+)", s)
    return m.group(1).upper() if m else None


def is_statement(s):
    t = s.strip()
    kw = first_keyword(t)
    if kw not in KEYWORDS:
        return False
    word = re.match(r"\s*([A-Za-z]+)", t).group(1)
    # Prose ("Select the rows...", "Update") starts with a capital and goes on in lower case.
    if word != word.upper() and word != word.lower():
        return False
    shape = SHAPES.get(kw)
    if shape is None or not shape.search(t):
        return False
    if kw == "SELECT" and not re.search(r"\bFROM\b|@|\?|=|\(|'|\d|\bAS\b", t, re.I):
        return False
    if DANGLING.search(t) or FRAGMENT.search(t):
        return False
    if kw in ("IF", "WHILE") and not has_body(t):
        return False
    if t.count("[") != t.count("]"):
        return False
    if t.count("(") != t.count(")"):
        return False
    if len(re.findall(r"(?<!')'(?!')", t.replace("''", ""))) % 2:
        return False
    return True


NAME_CONTEXT = re.compile(r"\b(IDENTITY_INSERT|FROM|JOIN|INTO|UPDATE|TABLE|EXEC|EXECUTE|VIEW|PROCEDURE|PROC|FUNCTION|TRIGGER|INDEX|ON|USE|DATABASE|OBJECT_ID|APPLY)\s*\(?\s*'?$", re.I)
CONDITION_CONTEXT = re.compile(r"\b(WHERE|AND|OR|HAVING|NOT|WHEN)\s*\(?\s*$", re.I)
VALUE_CONTEXT = re.compile(r"([=<>+*/,(-]|\b(IN|THEN|ELSE|TOP|BETWEEN|LIKE|VALUES|SET\s+@\w+\s*=|RETURN|IS))\s*$", re.I)
COLUMN_CONTEXT = re.compile(r"(\bSELECT|\bBY|\bDISTINCT|\.)\s*$", re.I)


CLAUSE_WORDS = {"SELECT", "FROM", "WHERE", "GROUP", "ORDER", "HAVING", "SET", "AND", "OR", "JOIN", "LEFT",
                "RIGHT", "INNER", "OUTER", "CROSS", "UNION", "INSERT", "UPDATE", "DELETE", "DECLARE", "IF",
                "BEGIN", "END", "EXEC", "EXECUTE", "ON", "VALUES", "INTO", "ELSE", "RETURN", "WITH", "AS",
                "ASC", "DESC"}
POSITIONAL = re.compile(r"%[1-9]|\{\?[^{}]*\}")


def fill_name_or_clause(before, after, glued):
    """The text for an unquoted %s/%ls: a name, a value, a condition or a clause."""
    if re.search(r"\bDECLARE\s+@\w+\s*\Z", before, re.I):
        return "INT"  # the type of a declared variable
    if glued:
        return " "  # a second placeholder right after the first: the first stands for both
    next_word = re.match(r"\w+", after)
    prev_word = re.search(r"\w+\Z", before)
    if prev_word and prev_word.group(0).isdigit():
        prev_word = None  # a number (often a filled %ld) ends the operand before a glued clause
    if next_word and next_word.group(0).upper() not in CLAUSE_WORDS:
        return "x"  # part of a longer name: "%ls_Id"
    if prev_word and prev_word.group(0).upper() not in CLAUSE_WORDS:
        return "x"  # "tmp_%ls"
    if re.search(r"[@#\[]\Z", before):
        return "x"  # "@%ls", "[%ls]"
    rest = after.lstrip()
    pad = " " if next_word else ""
    lead = " " if prev_word else ""
    if re.search(r"\bIN\s*$", before, re.I):
        return lead + "(1)" + pad
    if re.search(r"\bEXISTS\s*\(\s*$", before, re.I):
        return "SELECT 1"
    if re.search(r"\b(FROM|JOIN)\s*\(\s*$", before, re.I):
        return "SELECT 1 AS x"  # a derived table the code builds
    if re.search(r"(\bINTO\s+[\w#.\[\]]+|\bKEY|\bREFERENCES\s+[\w.\[\]]+)\s*\(\s*\Z", before, re.I):
        return "x_Kolumna"  # a column list
    if re.search(r"\bAS\s*$", before, re.I):
        return "x"
    if re.search(r"\bON\s+(UPDATE|DELETE)\s*$", before, re.I):
        return lead + "NO ACTION" + pad  # the referential action of a foreign key
    if re.match(r"([=<>!]|(NOT\s+)?(IN|LIKE|BETWEEN|IS)\b)", rest, re.I):
        return lead + "x_Kolumna"
    if NAME_CONTEXT.search(before):
        return lead + "x_Tabela" + pad
    if CONDITION_CONTEXT.search(before):
        follows = re.match(r"\w+", rest)
        if (follows and follows.group(0).upper() not in CLAUSE_WORDS) or rest.startswith("("):
            return lead + "1 = 1 AND "  # a condition glued in front of the next one
        return lead + "1 = 1" + pad
    if COLUMN_CONTEXT.search(before) or re.search(r"\bTOP\s+\d+\s*$", before, re.I):
        return lead + "x_Kolumna" + pad
    if re.search(r",\s*\Z", before) and re.match(r"[A-Za-z_]", rest) and \
            re.match(r"\w+", rest).group(0).upper() not in CLAUSE_WORDS:
        return "1 AS x_Kolumna, "  # select-list items the code puts in front of the next one
    if VALUE_CONTEXT.search(before) or not before.strip():
        return lead + "1" + pad
    if re.match(r"\w+\s+(\w+\s+)?ON\b", rest, re.I):
        return " JOIN "  # the kind of join the code picks
    return " "  # a clause the code appends when it needs one


def fill_placeholders(s):
    """Replaces printf placeholders by literal values of their kind."""
    out = []
    in_quote = False
    i = 0
    last_end = -1
    while i < len(s):
        c = s[i]
        if c == "'":
            in_quote = not in_quote
            out.append(c)
            i += 1
            continue
        pm = POSITIONAL.match(s, i)
        if pm:
            out.append("1")  # %1..%9 and {?Name}: parameters of the report engine
            i = pm.end()
            continue
        if c != "%":
            out.append(c)
            i += 1
            continue
        m = PLACEHOLDER.match(s, i)
        if not m:
            out.append(c)
            i += 1
            continue
        text = m.group(0)
        glued = last_end >= 0 and s[last_end:i].strip() == ""
        i = m.end()
        if text == "%%":
            # Outside a literal, "%%s" is a placeholder that a second formatting
            # fills (a template the code formats twice): filled as "%s" is.
            second = None if in_quote else PLACEHOLDER.match(s, i - 1)
            if not second or second.group(0) == "%%":
                out.append("%")
                continue
            m = second
            i = m.end()
        conv = m.group(5)
        if conv in "sS" and not in_quote:
            last_end = i
        if conv in "diuxX":
            out.append("1")
        elif conv in "fFeEgG":
            digits = m.group(3)
            out.append("1." + "0" * int(digits) if digits and digits.isdigit() and int(digits) > 0 else "1")
        elif conv in "cC" or in_quote:
            out.append("x")
        else:
            # Placeholders in a row stand for one part of the text: the first one is filled, seeing what follows them all.
            after = re.sub(r"^(\s*%l?s)+", "", s[i:])
            out.append(fill_name_or_clause("".join(out), after, glued))
    return "".join(out)


def candidates(text):
    lines = text.split("\n")
    i = 0
    in_fence = False
    fence = []
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            if in_fence:
                block = "\n".join(fence)
                for batch in re.split(r"(?im)^\s*GO\s*$", block):
                    yield batch
                fence = []
            in_fence = not in_fence
            i += 1
            continue
        if in_fence:
            fence.append(line)
            i += 1
            continue
        for m in re.finditer(r"`([^`]+)`", line):
            yield m.group(1)
        # Double-quoted strings; a quote left open at the end of the line may go on.
        pos = 0
        while True:
            q = line.find('"', pos)
            if q < 0:
                break
            j = q + 1
            while j < len(line) and line[j] != '"':
                j += 2 if line[j] == "\\" else 1
            if j < len(line):
                yield line[q + 1:j]
                pos = j + 1
                continue
            # Open quote: a multi-line statement when it starts with a keyword.
            head = line[q + 1:]
            if first_keyword(head) in KEYWORDS:
                parts = [head]
                k = i + 1
                while k < len(lines) and k - i < 80:
                    end = lines[k].find('"')
                    while end > 0 and lines[k][end - 1] == "\\":
                        end = lines[k].find('"', end + 1)
                    if end >= 0:
                        parts.append(lines[k][:end])
                        yield "\n".join(parts)
                        break
                    parts.append(lines[k])
                    k += 1
            break
        i += 1


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: extract_corpus.py <documents folder> [output file]")
    src = sys.argv[1]
    dst = sys.argv[2] if len(sys.argv) > 2 else "platform/tsql/corpus/statements.sql"
    seen = set()
    result = []
    total = 0
    numbered = [p for p in glob.glob(os.path.join(src, "*.md")) if re.search(r"-\d+\.md$", p)]
    for path in sorted(numbered):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for raw in candidates(text):
            s = expand_escapes(raw).replace("\r\n", "\n").replace("\r", "\n")
            if not is_statement(s):
                continue
            total += 1
            s = fill_placeholders(s).strip()
            s = "\n".join(l.rstrip() for l in s.split("\n"))
            key = " ".join(s.split())
            if key in seen:
                continue
            seen.add(key)
            result.append(s)
    with open(dst, "w", encoding="utf-8", newline="\n") as f:
        for s in result:
            assert SEPARATOR not in s
            f.write(s + "\n" + SEPARATOR + "\n")
    print(f"{total} quotations, {len(result)} distinct statements -> {dst}")


if __name__ == "__main__":
    main()

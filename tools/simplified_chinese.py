#!/usr/bin/python3
"""Writes the Simplified Chinese of the game from its Traditional Chinese.

The game's texts are written in Hong Kong's Traditional Chinese; OpenCC
(Debian's opencc, configuration hk2s) converts the characters and keeps the
Cantonese words. Run it after the target update_translations has added new
texts to translations/durorave_zh_CN.ts:

    tools/simplified_chinese.py            rewrites the files in the sources
    tools/simplified_chinese.py --check    fails when they differ from the
                                           conversion (exit 1), skips when
                                           opencc is missing (exit 77)

Every translation of durorave_zh_CN.ts becomes its source text converted,
and each help page src/ui/help/NAME.html is converted into
src/ui/help/zh_CN/NAME.html.
"""

import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TS = ROOT / "translations" / "durorave_zh_CN.ts"
HELP = ROOT / "src" / "ui" / "help"
SIMPLIFIED_HELP = HELP / "zh_CN"
# Between texts converted in one run of opencc; it has no Chinese to convert.
SEPARATOR = "\n@@durorave-text@@\n"

MESSAGE = re.compile(r"(<source>(.*?)</source>\s*)<translation[^>]*>.*?</translation>", re.DOTALL)


def simplified(texts):
    converted = subprocess.run(["opencc", "-c", "hk2s.json"], input=SEPARATOR.join(texts),
                               capture_output=True, text=True, check=True).stdout
    result = converted.split(SEPARATOR)
    if len(result) != len(texts):
        sys.exit("opencc changed the separator between texts")
    return result


def converted_files():
    """Each file the conversion writes, by its path, with its content."""
    ts = TS.read_text(encoding="utf-8")
    messages = list(MESSAGE.finditer(ts))
    pages = sorted(HELP.glob("*.html"))
    texts = simplified([m.group(2) for m in messages] +
                       [page.read_text(encoding="utf-8") for page in pages])
    translations = iter(texts[:len(messages)])
    ts = MESSAGE.sub(
        lambda m: "%s<translation>%s</translation>" % (m.group(1), next(translations)), ts)
    files = {TS: ts}
    for page, text in zip(pages, texts[len(messages):]):
        files[SIMPLIFIED_HELP / page.name] = text
    return files


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] not in ([], ["--check"]):
        sys.exit(__doc__)
    if shutil.which("opencc") is None:
        print("opencc is missing (Debian package opencc)")
        sys.exit(77 if check else 1)
    files = converted_files()
    stale = [path for path, text in files.items()
             if not path.exists() or path.read_text(encoding="utf-8") != text]
    extra = set(SIMPLIFIED_HELP.glob("*.html")) - set(files)
    if check:
        for path in stale + sorted(extra):
            print("not the conversion of the Traditional Chinese: %s" % path.relative_to(ROOT))
        if stale or extra:
            print("run tools/simplified_chinese.py")
            sys.exit(1)
        return
    SIMPLIFIED_HELP.mkdir(exist_ok=True)
    for path in stale:
        path.write_text(files[path], encoding="utf-8")
    for path in extra:
        path.unlink()


if __name__ == "__main__":
    main()

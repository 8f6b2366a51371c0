#!/usr/bin/env python3
"""Checks the translations' sources (translations/discora_<language>.ts).

  check_translations.py [--shipped] [--help FOLDER] [--desktop FOLDER] TS...
  check_translations.py --current LUPDATE SOURCES [--option=OPTION ...] TS...

Every .ts: each translated text keeps its source's placeholders (%1, %2, ...) and, where the
source has an access key (&), has exactly one of its own; a source without one gets none.
With --shipped the language is one the game ships, and also: no text left unfinished, none
obsolete; with --help, every help page has its page in FOLDER/<language>/; with --desktop, the
desktop entry and the AppStream metainfo in FOLDER carry the language's name, comment and
keywords. With --current, every .ts holds exactly the texts lupdate finds in SOURCES now (run
with the build's options): a text added, changed or dropped in the code without discora_lupdate
having been run shows up here. Prints each fault and exits 1 when there is one.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d)")


def access_keys(text):
    """The number of access keys in a caption: '&' before a character other than '&'."""
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def language_of(path):
    name = os.path.basename(path)
    return name[len("discora_"):-len(".ts")]


def message_faults(path, shipped):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            text = "".join(translation.itertext()) if translation is not None else ""
            said = f"{where}: {source!r}"
            if kind in ("obsolete", "vanished"):
                if shipped:
                    faults.append(f"{said} is no longer in the code ({kind}); run discora_lupdate")
                continue
            if kind == "unfinished" or not text:
                if shipped:
                    faults.append(f"{said} is not translated")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{said}: the translation {text!r} has other placeholders")
            if access_keys(source) != access_keys(text):
                faults.append(f"{said}: the translation {text!r} needs "
                              f"{access_keys(source)} access key(s), has {access_keys(text)}")
    return faults


def help_faults(folder, language):
    pages = sorted(p for p in os.listdir(folder) if p.endswith(".html"))
    own = os.path.join(folder, language)
    return [f"help page {page} has no {language}/{page}" for page in pages
            if not os.path.isfile(os.path.join(own, page))]


def desktop_faults(folder, language):
    faults = []
    with open(os.path.join(folder, "discora.desktop.in"), encoding="utf-8") as f:
        entry = f.read()
    for key in ("GenericName", "Comment", "Keywords"):
        if not re.search(rf"^{key}\[{re.escape(language)}\]=\S", entry, re.M):
            faults.append(f"discora.desktop.in has no {key}[{language}]")
    meta = ET.parse(os.path.join(folder, "discora.metainfo.xml.in")).getroot()
    lang_attr = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("summary", "p", "li"):
        english = [e for e in meta.iter(tag) if lang_attr not in e.attrib]
        own = [e for e in meta.iter(tag) if e.attrib.get(lang_attr) == language]
        if len(own) != len(english):
            faults.append(f"discora.metainfo.xml.in has {len(own)} <{tag} xml:lang=\"{language}\">"
                          f" for {len(english)} in English")
    return faults


def message_keys(path):
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), "".join(message.find("source").itertext()))
            for context in root.iter("context") for message in context.iter("message")
            if message.find("translation") is None
            or message.find("translation").get("type") not in ("obsolete", "vanished")}


def currency_faults(ts_files, lupdate, sources, options):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in ts_files:
            copies.append(os.path.join(scratch, os.path.basename(path)))
            shutil.copy(path, copies[-1])
        subprocess.run([lupdate, *options, sources, "-ts", *copies], check=True,
                       stdout=subprocess.DEVNULL)
        for path, copy in zip(ts_files, copies):
            have, wanted = message_keys(path), message_keys(copy)
            for context, source in sorted(wanted - have):
                faults.append(f"{os.path.basename(path)}: {context}: {source!r} is new in the code")
            for context, source in sorted(have - wanted):
                faults.append(f"{os.path.basename(path)}: {context}: {source!r} is gone from the "
                              "code")
    if faults:
        faults.append("run: cmake --build build --target discora_lupdate")
    return faults


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--shipped", action="store_true")
    parser.add_argument("--help", dest="help_folder")
    parser.add_argument("--desktop")
    parser.add_argument("--current", nargs=2, metavar=("LUPDATE", "SOURCES"))
    parser.add_argument("--option", action="append", default=[])
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    if args.current:
        faults = currency_faults(args.ts, args.current[0], args.current[1], args.option)
        for fault in faults:
            print(fault, file=sys.stderr)
        return 1 if faults else 0
    faults = []
    for path in args.ts:
        language = language_of(path)
        found = message_faults(path, args.shipped)
        if args.shipped and args.help_folder:
            found += help_faults(args.help_folder, language)
        if args.shipped and args.desktop:
            found += desktop_faults(args.desktop, language)
        faults += [f"{os.path.basename(path)}: {fault}" for fault in found]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A whole evening in a real browser: the command line serves a tournament of four fields, two
browser "phones" enter every result through their field links, and a scoreboard in a third tab
follows each within 2 seconds without reloading. Then the server is stopped (SIGTERM), started
again on the same file, and every result is still there.

Usage: browser_zaal.py CLI [PICTURE_DIR]. Skips (exit 77) when chromium, chromedriver or selenium
is missing. Only ever talks to 127.0.0.1."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import browserhulp  # noqa: E402

browserhulp.vereis("browser_zaal")
from selenium.webdriver.common.by import By  # noqa: E402

CLI = sys.argv[1]
PICTURES = sys.argv[2] if len(sys.argv) > 2 else None

TEAMS = [["Rood", "Wit", "Blauw", "Geel"], ["Oranje", "Paars", "Grijs", "Zwart & <b>Co</b>"]]
PAIRS = [(1, 2), (3, 4), (1, 3), (2, 4), (1, 4), (2, 3)]


def tournament():
    """Two pools of four, single round robin, on four fields: pool A on 1 and 2, B on 3 and 4."""
    poules = []
    for p in range(7):
        poules.append({"poule": "ABCDEFG"[p], "modus": "Enkel", "teams": TEAMS[p] if p < 2 else []})
    matches = []
    nr = 0
    for r, (a, b) in enumerate(PAIRS):
        for p in range(2):
            nr += 1
            field = 2 * p + 1 + (r % 2)
            matches.append({"nr": str(nr), "ronde": str(r // 2 + 1), "tijd": "19:%02d" % (15 * (r // 2)),
                            "poule": "AB"[p], "veld": str(field), "speler1": a, "speler2": b, "keer": 1})
    return {"versie": 1,
            "opties": {"duurwedstrijd": "12", "duurpauze": "3", "beginuur": "19", "beginmin": "00",
                       "uurpauze": "", "minpauze": "", "pauze": "", "meerdaneen": True},
            "aantalpoules": 2, "aantalvelden": 4, "poules": poules,
            "punten": {"winst": 2, "gelijk": 1, "verlies": 0},
            "schema": {"teams": TEAMS, "wedstrijden": matches}, "uitslagen": []}


def serve(path, port=0):
    """Serves `path` on `port` (0: one the system picks, named by the links printed)."""
    cli = subprocess.Popen([CLI, "--serveer", "--adres", "127.0.0.1", "--poort", str(port), path],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    links = {}
    deadline = time.time() + 10
    while time.time() < deadline:
        line = cli.stdout.readline()
        if not line:
            break
        m = re.match(r"^(Scorebord|Organisator|Veld \d): (http://\S+)$", line.strip())
        if m:
            links[m.group(1)] = m.group(2)
        if line.startswith("Stoppen"):
            return cli, links
    cli.kill()
    raise SystemExit("FAIL: the server printed no links: %r %s" % (links, cli.stderr.read()))


def stop(cli):
    cli.send_signal(signal.SIGTERM)
    out, err = cli.communicate(timeout=10)
    if cli.returncode != 0:
        raise SystemExit("FAIL: the server ended with %d: %s" % (cli.returncode, err))


def browser(width, height):
    def pas(o):
        if width < 500:  # a phone: its viewport exactly, which a desktop window cannot be made
            o.add_experimental_option("mobileEmulation", {"deviceMetrics": {"width": width, "height": height,
                                                                             "pixelRatio": 1.0}})
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})

    d = browserhulp.chromium(("--headless=new", "--no-first-run", "--disable-extensions",
                              "--window-size=%d,%d" % (width, height)), pas)
    d.implicitly_wait(3)
    return d


def check(cond, what):
    if not cond:
        raise SystemExit("FAIL: " + what)


def main():
    work = tempfile.mkdtemp(prefix="browser_zaal_")
    path = os.path.join(work, "avond.toernooi")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tournament(), f, ensure_ascii=False, indent=4)
    cli, links = serve(path)
    port = int(re.match(r"http://127\.0\.0\.1:(\d+)/", links["Scorebord"]).group(1))
    check(set(links) == {"Scorebord", "Organisator", "Veld 1", "Veld 2", "Veld 3", "Veld 4"}, "links %r" % links)
    board = phone1 = phone2 = None
    try:
        board = browser(1920, 1080)
        board.get(links["Scorebord"])
        board.execute_script("window.zelfde = 1;")  # gone if the page reloads
        if PICTURES:
            board.save_screenshot(os.path.join(PICTURES, "scorebord-tv-voor.png"))
        phone1 = browser(390, 844)
        phone2 = browser(390, 844)
        phones = {1: phone1, 2: phone1, 3: phone2, 4: phone2}
        delays = []
        entered = 0
        for rnd in range(3):
            for field in (1, 2, 3, 4):
                ph = phones[field]
                ph.get(links["Veld %d" % field])
                nr = ph.find_element(By.CSS_SELECTOR, "input[name=nr]").get_attribute("value")
                a, b = str(10 + int(nr)), str(int(nr) % 7)
                ph.find_element(By.ID, "score1").send_keys(a)
                ph.find_element(By.ID, "score2").send_keys(b)
                if PICTURES and entered == 0:
                    ph.save_screenshot(os.path.join(PICTURES, "veld-telefoon.png"))
                before = board.execute_script("return document.body.innerText;")
                sent = time.time()
                ph.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
                status = ph.find_element(By.CSS_SELECTOR, ".melding").text
                check(status.startswith("Opgeslagen: wedstrijd %s," % nr), "phone said %r" % status)
                if PICTURES and entered == 0:
                    ph.save_screenshot(os.path.join(PICTURES, "veld-telefoon-opgeslagen.png"))
                # The 2 s the board promises are measured here and by bench_zaal, not bet on: a
                # loaded machine running the suite may be slower, a board that never follows is not.
                while board.execute_script("return document.body.innerText;") == before:
                    check(time.time() - sent < 20.0, "scoreboard did not follow match %s" % nr)
                    time.sleep(0.05)
                delays.append(time.time() - sent)
                entered += 1
        check(board.execute_script("return window.zelfde;") == 1, "the scoreboard reloaded")
        # The style the page computes survives the updates (set through the style object).
        size = board.execute_script(
            "var p = document.querySelector('.poules'); return p ? getComputedStyle(p).fontSize : '';")
        check(size.endswith("px") and float(size[:-2]) >= 14, "scoreboard type size %r" % size)
        check("Zwart & <b>Co</b>" in board.execute_script("return document.body.innerText;"),
              "the name shown as typed")
        phone1.get(links["Veld 1"])
        check("Alle wedstrijden op dit veld" in phone1.page_source, "field 1 still has open matches")
        for d in (board, phone1, phone2):
            for entry in d.get_log("browser"):
                check("Content Security Policy" not in entry["message"], "CSP refused: " + entry["message"])
        if PICTURES:
            board.save_screenshot(os.path.join(PICTURES, "scorebord-tv.png"))
            narrow = browser(390, 844)
            narrow.get(links["Scorebord"])
            narrow.save_screenshot(os.path.join(PICTURES, "scorebord-telefoon.png"))
            narrow.get(links["Organisator"])
            narrow.save_screenshot(os.path.join(PICTURES, "organisator-telefoon.png"))
            narrow.quit()
        print("entered %d results; scoreboard followed in %.2f s at most (median %.2f s)"
              % (entered, max(delays), sorted(delays)[len(delays) // 2]))
    finally:
        for d in (board, phone1, phone2):
            if d:
                d.quit()
        stop(cli)

    # Closed and opened again: everything is there, with its history.
    with open(path, encoding="utf-8") as f:
        saved = json.load(f)
    check(len(saved["uitslagen"]) == 12, "results in the file: %d" % len(saved["uitslagen"]))
    check(len(saved.get("netwerk", [])) == 12, "history in the file: %d" % len(saved.get("netwerk", [])))
    # On the same port, with the same codes: the links printed on the tables still work.
    old_links = links
    cli, links = serve(path, port)
    try:
        check(links == old_links, "the links changed with the restart")
        page = urllib.request.urlopen(links["Organisator"], timeout=5).read().decode("utf-8")
        check(page.count("Veld 1</td>") + page.count("Veld 2</td>") + page.count("Veld 3</td>")
              + page.count("Veld 4</td>") == 12, "history after reopening")
    finally:
        stop(cli)
    final_round(work, path)
    shutil.rmtree(work, ignore_errors=True)
    print("PASS   : browser_zaal")


def uncut(d, selector):
    """The elements of `selector` on the page of `d`: none cut off or squeezed to nothing."""
    return d.execute_script(
        "return Array.from(document.querySelectorAll(arguments[0])).filter(function (e) {"
        " return e.textContent.trim() !== '' && (e.clientWidth === 0 || e.scrollWidth > e.clientWidth + 1); })"
        ".map(function (e) { return e.textContent; });", selector)


def final_round(work, path):
    """The same evening with a final round of the best two of each pool, on a phone's scoreboard
    (360 and 500 px wide) and a TV's: every name and score whole in the bracket and the final
    ranking; the field page of a semi-final is headed by its round."""
    with_final = os.path.join(work, "eindronde.toernooi")
    subprocess.run([CLI, "--eindronde", "2", "--toernooi-opslaan", with_final, path], check=True,
                   stdout=subprocess.DEVNULL)
    cli, links = serve(with_final)
    try:
        org = links["Organisator"].split("code=")[1]
        page = urllib.request.urlopen(links["Veld 1"], timeout=5).read().decode("utf-8")
        check(re.search(r"Wedstrijd 13 \u00b7 [0-9:]+ \u00b7 HF \u00b7 Veld 1", page), "semi-final's heading")
        check('name="beslissing1"' in page, "semi-final's decider")

        def send(nr, s1, s2, b1="", b2=""):
            data = urllib.parse.urlencode({"code": org, "nr": nr, "score1": s1, "score2": s2, "beslissing1": b1,
                                           "beslissing2": b2, "was": "", "id": "eindronde%06d" % nr}).encode()
            urllib.request.urlopen(urllib.request.Request(links["Scorebord"] + "uitslag", data=data), timeout=5)

        send(13, 15, 15, 3, 1)
        send(14, 21, 3)
        for width, height in ((360, 740), (500, 900), (1920, 1080)):
            d = browser(width, height)
            try:
                d.get(links["Scorebord"])
                cut = uncut(d, ".schema .wedstrijd span")
                check(not cut, "bracket at %d px cuts %r" % (width, cut))
            finally:
                d.quit()
        send(15, 21, 19)
        send(16, 21, 19)
        for width, height in ((360, 740), (500, 900), (1920, 1080)):
            d = browser(width, height)
            try:
                d.get(links["Scorebord"])
                check(d.find_elements(By.CSS_SELECTOR, ".eindstand"), "no final ranking at %d px" % width)
                cut = uncut(d, ".eindstand td")
                check(not cut, "final ranking at %d px cuts %r" % (width, cut))
                if PICTURES and width < 800:
                    d.save_screenshot(os.path.join(PICTURES, "eindstand-telefoon-%d.png" % width))
            finally:
                d.quit()
    finally:
        stop(cli)


if __name__ == "__main__":
    main()

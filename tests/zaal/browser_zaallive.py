#!/usr/bin/python3
"""A live evening in a real browser: the command line serves a tournament whose evening has begun.
A phone at field 2 sends its result and waits (nothing may be called there yet); a phone at
field 1 sends its result and is shown the next match called on field 1 at once; field 2's page
then follows the call by itself. The pages are checked at a phone's width (360 px) and on a TV
(1920 x 1080): nothing wider than the screen, the board's band inside it, a team's page reached
from the board.

Usage: browser_zaallive.py CLI [PICTURE_DIR]. Skips (exit 77) when chromium, chromedriver or
selenium is missing. Only ever talks to 127.0.0.1."""

import json
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
sys.path.insert(0, HIER)
import browserhulp  # noqa: E402

browserhulp.vereis("browser_zaallive")
from selenium.webdriver.common.by import By  # noqa: E402

import browser_zaal as zaal  # noqa: E402  (its tournament, serving and browsers)

PICTURES = sys.argv[2] if len(sys.argv) > 2 else None
check = zaal.check


def nr_on(page):
    """The match number of the form on a field's page, or None."""
    forms = page.find_elements(By.CSS_SELECTOR, ".wedstrijd input[name=nr]")
    return forms[0].get_attribute("value") if forms else None


def send(page, first, second):
    page.find_element(By.ID, "score1").send_keys(first)
    page.find_element(By.ID, "score2").send_keys(second)
    page.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
    return page.find_element(By.CSS_SELECTOR, ".melding").text


def fits(page, what, height=False):
    """Nothing on `page` wider (and with `height`, higher) than its window."""
    w, sw, h, sh = page.execute_script(
        "var d = document.documentElement; return [innerWidth, d.scrollWidth, innerHeight, d.scrollHeight];")
    check(sw <= w, "%s: %d px wide in a window of %d" % (what, sw, w))
    if height:
        check(sh <= h, "%s: %d px high in a window of %d" % (what, sh, h))


def picture(page, name):
    if PICTURES:
        page.save_screenshot(os.path.join(PICTURES, name))


def main():
    work = tempfile.mkdtemp(prefix="browser_zaallive_")
    path = os.path.join(work, "avond.toernooi")
    t = zaal.tournament()
    now = time.localtime()
    begin = max(now.tm_hour * 60 + now.tm_min - 1, 0)
    t["verloop"] = [{"tijd": "%d:%02d" % divmod(begin, 60), "stap": "begin"}]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(t, f, ensure_ascii=False, indent=4)
    cli, links = zaal.serve(path)
    phone1 = phone2 = tv = None
    try:
        # Pool A plays 1 (Rood-Wit), 5 and 9 on field 1, 3 (Blauw-Geel), 7 (Wit-Geel) and 11 on
        # field 2. Called at the begin: 1 on field 1, 3 on field 2.
        phone1 = zaal.browser(360, 740)
        phone2 = zaal.browser(360, 740)
        phone2.get(links["Veld 2"])
        check(nr_on(phone2) == "3", "field 2 shows match %r" % nr_on(phone2))
        check("Opgeroepen om" in phone2.page_source, "field 2 says since when")
        status = send(phone2, "11", "4")
        check(status.startswith("Opgeslagen: wedstrijd 3,"), "field 2 was told %r" % status)
        # Match 7 waits for Wit, still playing on field 1.
        check(nr_on(phone2) is None and "geen wedstrijd opgeroepen" in phone2.page_source,
              "field 2 after its result: %r" % phone2.find_element(By.TAG_NAME, "main").text)
        check("Wedstrijd 7" in phone2.page_source and "verwacht" in phone2.page_source, "field 2's next")
        phone1.get(links["Veld 1"])
        check(nr_on(phone1) == "1", "field 1 shows match %r" % nr_on(phone1))
        picture(phone1, "live-veld-telefoon.png")
        fits(phone1, "field page at 360 px")
        status = send(phone1, "9", "7")
        check(status.startswith("Opgeslagen: wedstrijd 1,"), "field 1 was told %r" % status)
        check(nr_on(phone1) == "5", "field 1 after its result shows match %r" % nr_on(phone1))
        check("Nu op dit veld" in phone1.page_source, "field 1 says what is on it now")
        picture(phone1, "live-veld-telefoon-opgeslagen.png")
        # Field 2's page follows the call of 7 by itself (it looks every 5 s while nothing is called).
        deadline = time.time() + 12
        while nr_on(phone2) != "7":
            check(time.time() < deadline, "field 2 did not follow the call of match 7")
            time.sleep(0.2)
        picture(phone2, "live-veld-telefoon-gevolgd.png")

        # The board on a phone: nothing wider than the screen; a team's name leads to its page.
        phone1.get(links["Scorebord"])
        check("Nu op de velden" in phone1.page_source and "Straks" in phone1.page_source, "the live band")
        fits(phone1, "scoreboard at 360 px")
        picture(phone1, "live-scorebord-telefoon.png")
        phone1.find_element(By.CSS_SELECTOR, ".naam a").click()
        check("Wanneer spelen wij?" in phone1.page_source, "the team's page from the board")
        fits(phone1, "team page at 360 px")
        picture(phone1, "live-team-telefoon.png")

        # On the TV everything inside the screen.
        tv = zaal.browser(1920, 1080)
        tv.get(links["Scorebord"])
        fits(tv, "scoreboard at 1920 px", height=True)
        band = tv.execute_script("var b = document.querySelector('.live').getBoundingClientRect();"
                                 "return [b.bottom, innerHeight];")
        check(band[0] <= band[1], "the band ends at %r" % band)
        picture(tv, "live-scorebord-tv.png")
        for d in (phone1, phone2, tv):
            for entry in d.get_log("browser"):
                check("Content Security Policy" not in entry["message"], "CSP refused: " + entry["message"])
    finally:
        for d in (phone1, phone2, tv):
            if d:
                d.quit()
        zaal.stop(cli)
    shutil.rmtree(work, ignore_errors=True)
    print("PASS   : browser_zaallive")


if __name__ == "__main__":
    main()

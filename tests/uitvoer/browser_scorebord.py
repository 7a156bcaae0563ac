#!/usr/bin/python3
"""The scoreboard page on three screens in a real browser: at 1280x720, 1920x1080 and 3840x2160,
for competitions of 1 to 7 pools of up to 12 teams on 1 to 7 fields, every element of the page
(the views of pools shown in turns included) lies inside the screen, and no text of the
standings or the next matches is smaller than 2.2 % of the screen height.

Usage: browser_scorebord.py MAAKBORDEN. Skips (exit 77) when chromium, chromedriver or selenium
is missing. Opens local files only."""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import browserhulp  # noqa: E402

browserhulp.vereis("browser_scorebord")

SCHERMEN = [(1280, 720), (1920, 1080), (3840, 2160)]

CONTROLE = """
const b = window.innerWidth, h = window.innerHeight, fouten = [];
for (const e of document.body.querySelectorAll('*')) {
  const r = e.getBoundingClientRect();
  if (r.width === 0 && r.height === 0) continue;
  if (r.left < -0.5 || r.top < -0.5 || r.right > b + 0.5 || r.bottom > h + 0.5)
    fouten.push('buiten beeld: ' + e.tagName + ' ' + (e.className || '') + ' ' +
                (e.textContent || '').slice(0, 30) + ' ' + JSON.stringify([r.left, r.top, r.right, r.bottom]));
}
for (const e of document.querySelectorAll('.poule td, .poule th, .poule h2, .volgende td, .volgende h2')) {
  const px = parseFloat(getComputedStyle(e).fontSize);
  if (px < 0.022 * h - 0.01)
    fouten.push('te klein: ' + e.tagName + ' ' + (e.textContent || '').slice(0, 20) + ' ' + px + 'px bij ' + h);
}
if (document.querySelectorAll('.poule').length === 0) fouten.push('geen poules');
return fouten.slice(0, 10);
"""


def main():
    maker = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="browser_scorebord_") as map_:
        paginas = subprocess.run([maker, map_], check=True, capture_output=True, text=True,
                                 timeout=60).stdout.split()
        driver = browserhulp.chromium(("--headless", "--hide-scrollbars",
                                       "--user-data-dir=" + os.path.join(map_, "profiel")))
        driver.set_page_load_timeout(30)
        fouten = 0
        try:
            for breed, hoog in SCHERMEN:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": breed, "height": hoog, "deviceScaleFactor": 1,
                                        "mobile": False})
                for pagina in paginas:
                    driver.get("file://" + os.path.join(map_, pagina))
                    for f in driver.execute_script(CONTROLE):
                        print("FAIL   : %s %dx%d: %s" % (pagina, breed, hoog, f))
                        fouten += 1
        finally:
            driver.quit()
        print("%d pagina's op %d schermen, %d fouten" % (len(paginas), len(SCHERMEN), fouten))
        return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())

"""What the browser tests share: a skip with its reason (exit 77, which CTest counts as skipped)
when selenium, chromium or chromedriver is missing, and a headless chromium started with the
options every test needs."""

import os
import shutil
import sys
import tempfile

SKIP = 77

# What the programs these tests start keep in the user's data folder (the venue's codes) goes to a
# folder of the run's own, never the user's; every program a test starts shares it.
os.environ["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="proefgegevens_")
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"


def skip(naam, reden):
    print("SKIP   : %s %s" % (naam, reden))
    sys.exit(SKIP)


def vereis(naam):
    """Skips test `naam` unless selenium, chromium and chromedriver are all there."""
    try:
        import selenium.webdriver  # noqa: F401
    except ImportError:
        skip(naam, "python3-selenium ontbreekt")
    if not os.path.exists(CHROMIUM) or not os.path.exists(DRIVER):
        skip(naam, "chromium of chromium-driver ontbreekt")


def chromium(argumenten, pas=None):
    """A headless chromium: `argumenten` (the headless flag among them) beside the ones a
    container needs; `pas` may adjust the options further before the start."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    opties = webdriver.ChromeOptions()
    opties.binary_location = CHROMIUM
    for a in ("--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage") + tuple(argumenten):
        opties.add_argument(a)
    if pas:
        pas(opties)
    return webdriver.Chrome(service=Service(DRIVER), options=opties)

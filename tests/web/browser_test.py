#!/usr/bin/python3
"""Plays the web-page surprises in Debian's Chromium, headless, as a
recipient would: mouse, touch-sized window and keyboard. Chromium is driven
through chromedriver by Selenium, both from Debian.

    browser_test.py PAGES_DIR   (pages written by zorvane_web_browser_pages)

Set WEB_SCREENSHOTS=DIR to keep screenshots at a phone's and a desktop's size."""
import json
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from selenium import webdriver
from selenium.common.exceptions import (ElementClickInterceptedException,
                                        ElementNotInteractableException)
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common import utils
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGES = pathlib.Path(sys.argv[1]).resolve()
SHOTS = os.environ.get("WEB_SCREENSHOTS", "")
PHONE = (390, 844)
DESKTOP = (1366, 768)
# Sound without a gesture, as a browser allows it on a page the person often
# plays; or only after the first tap or key, as most browsers start.
ALLOWED = "no-user-gesture-required"
STRICT = "user-gesture-required"
# Run as root on a machine without a display or a network.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"]
WAIT = 30

# What the eye sees: laid out with a size and not hidden by style.
VISIBLE = """
const e = arguments[0];
if (!e || !e.isConnected) return false;
const r = e.getBoundingClientRect();
return r.width > 0 && r.height > 0 && e.checkVisibility({visibilityProperty: true});
"""


class Chromedriver(Service):
    """chromedriver, and through it Chromium, reached by address: a minimal
    system may have no /etc/hosts, and then "localhost" does not resolve."""

    process = None  # until started

    def __init__(self):
        super().__init__("/usr/bin/chromedriver")

    @property
    def service_url(self):
        return f"http://127.0.0.1:{self.port}"

    def is_connectable(self):
        return utils.is_connectable(self.port, "127.0.0.1")


def normal(text):
    return " ".join((text or "").split())


class Page:
    """One page in a browser of its own with a fresh profile; every request
    that is not the page itself or its own data is counted, and so are
    script errors."""

    def __init__(self, name, viewport=DESKTOP, touch=False, autoplay=ALLOWED, lang="en-US"):
        self.profile = tempfile.TemporaryDirectory()
        self.browser = None
        self.service = None
        self.driver = None
        try:
            self.browser = subprocess.Popen(
                ["/usr/bin/chromium", *FLAGS, f"--user-data-dir={self.profile.name}",
                 f"--autoplay-policy={autoplay}", f"--lang={lang}", f"--accept-lang={lang}",
                 "--remote-debugging-port=0", "about:blank"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                env={**os.environ, "LANGUAGE": lang.replace("-", "_").replace(",", ":")})
            options = webdriver.ChromeOptions()
            options.debugger_address = f"127.0.0.1:{self.debugging_port()}"
            options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
            self.service = Chromedriver()
            self.driver = webdriver.Chrome(service=self.service, options=options)
            self.open(name, viewport, touch)
        except BaseException:
            self.__exit__()
            raise

    def debugging_port(self):
        # Chromium writes the port it chose, once it listens.
        written = pathlib.Path(self.profile.name, "DevToolsActivePort")
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if written.exists() and written.read_text().strip():
                return int(written.read_text().split()[0])
            if self.browser.poll() is not None:
                raise RuntimeError(f"Chromium ended with {self.browser.returncode}")
            time.sleep(0.05)
        raise TimeoutError("Chromium did not open its debugging port")

    def open(self, name, viewport, touch):
        width, height = viewport
        self.cdp("Emulation.setDeviceMetricsOverride",
                 width=width, height=height, deviceScaleFactor=1, mobile=touch)
        if touch:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        self.url = (PAGES / name).as_uri()
        self.outside = []
        self.errors = []
        # Started on a blank page: a page opened from Debian's new-tab page
        # may sometimes play sound without a gesture. What the browser did
        # before is not the page's.
        self.driver.get_log("performance")
        self.driver.get_log("browser")
        self.opened = False
        self.driver.get(self.url)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.driver:
            self.driver.quit()
        elif self.service:
            self.service.stop()
        if self.browser:
            # The browser and every process it started.
            try:
                os.killpg(self.browser.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.browser.wait()
        self.profile.cleanup()

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def collect(self):
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if url == self.url:
                    self.opened = True
                elif self.opened and not url.startswith(("data:", "blob:")):
                    self.outside.append(url)
        self.errors += [e["message"] for e in self.driver.get_log("browser")
                        if e["level"] == "SEVERE"]

    def finish(self):
        self.collect()
        assert self.outside == [], f"the page asked for something outside itself: {self.outside}"
        assert self.errors == [], f"the page reported errors: {self.errors}"

    def js(self, script, *args):
        # A returned promise is awaited.
        return self.driver.execute_script(script, *args)

    def find(self, css):
        found = self.driver.find_elements(By.CSS_SELECTOR, css)
        return found[0] if found else None

    def visible(self, css_or_element):
        element = self.find(css_or_element) if isinstance(css_or_element, str) else css_or_element
        return bool(self.js(VISIBLE, element))

    def wait(self, test, what, timeout=WAIT):
        WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda _: test(), what)

    def wait_js(self, script, timeout=WAIT):
        self.wait(lambda: self.js(script), script, timeout)

    def wait_visible(self, css):
        self.wait(lambda: self.visible(css), f"{css} visible")

    def wait_hidden(self, css):
        self.wait(lambda: not self.visible(css), f"{css} hidden")

    def active_id(self):
        return self.js("return document.activeElement.id")

    def by_role(self, role, name=None, text=None):
        """The one element of this role whose accessible name (or text)
        contains the given words, as a screen reader finds it."""
        found = []
        for element in self.driver.find_elements(By.CSS_SELECTOR, "body *"):
            if element.aria_role != role:
                continue
            if name is not None and name.lower() not in normal(element.accessible_name).lower():
                continue
            if text is not None and \
                    text.lower() not in normal(element.get_property("textContent")).lower():
                continue
            found.append(element)
        assert len(found) <= 1, f"{len(found)} elements of role {role} named {name!r}"
        return found[0] if found else None

    def wait_role(self, role, name=None, text=None, visible=True):
        def there():
            element = self.by_role(role, name, text)
            return element is not None and (not visible or self.visible(element))
        self.wait(there, f"{role} {name or text!r}")

    def click(self, css):
        # As a person would: once it is there and nothing covers it.
        def clicked():
            try:
                self.find(css).click()
                return True
            except (AttributeError, ElementClickInterceptedException,
                    ElementNotInteractableException):
                return False
        self.wait(clicked, f"click on {css}")

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def fill(self, css, text):
        field = self.find(css)
        field.clear()
        field.send_keys(text)

    def tap(self, css):
        x, y = self.js("""const e = arguments[0];
            e.scrollIntoView({block: 'center', inline: 'center'});
            const r = e.getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2];""", self.find(css))
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.driver.save_screenshot(os.path.join(SHOTS, name))


def assert_only_packet_shown(page):
    """What is shown before the packet is opened: the packet, and no other picture."""
    assert page.visible("#packet")
    assert page.js("const img = arguments[0]; return img.complete && img.naturalWidth > 0",
                   page.find("#packet-picture"))
    assert not page.visible("#surprise")
    pictures = page.js("""return [...document.images].filter((img) => img.getAttribute('src'))
                              .map((img) => img.id)""")
    assert pictures == ["packet-picture"], pictures
    assert "That was your surprise" not in page.js("return document.body.innerText")


def assert_sounds_load(page, expected):
    """Every audio element with a source loads and knows its duration."""
    page.wait_js("""return [...document.querySelectorAll('audio')]
        .filter((a) => a.getAttribute('src'))
        .every((a) => a.readyState >= 1 && Number.isFinite(a.duration) && a.duration > 0)""",
                 timeout=20)
    loaded = page.js("""return [...document.querySelectorAll('audio')]
        .filter((a) => a.getAttribute('src')).map((a) => `${a.id} ${a.duration.toFixed(1)}`)""")
    assert len(loaded) == expected, f"sounds: {', '.join(loaded)}"
    return loaded


results = []


def check(name):
    def run(body):
        try:
            body()
            results.append(True)
            print(f"ok   {name}", flush=True)
        except Exception:  # every check runs; the failures are told at the end
            results.append(False)
            print(f"FAIL {name}\n{traceback.format_exc()}", flush=True)
    return run


@check("a click opens the packet, the surprise shows with its sounds, and closing offers the link")
def _():
    with Page("open.html") as page:
        assert_only_packet_shown(page)
        # The transparency colour is see-through, the rest of the packet is not.
        alpha = page.js("""const img = arguments[0];
            const canvas = document.createElement('canvas');
            canvas.width = img.naturalWidth;
            canvas.height = img.naturalHeight;
            const g = canvas.getContext('2d');
            g.drawImage(img, 0, 0);
            return [g.getImageData(2, img.naturalHeight - 2, 1, 1).data[3],
                    g.getImageData(60, 45, 1, 1).data[3]];""", page.find("#packet-picture"))
        assert alpha == [0, 255], alpha
        assert_sounds_load(page, 2)
        page.shot("desktop-packet.png")
        page.click("#packet")
        page.wait_visible("#surprise")
        width = page.js("const img = arguments[0]; return img.decode().then(() => img.naturalWidth)",
                        page.find("#surprise-picture"))
        assert width == 160, width
        assert not page.visible("#packet")
        sounds = assert_sounds_load(page, 3)
        print(f"     {', '.join(sounds)} s")
        page.shot("desktop-surprise.png")
        assert not page.visible("#go-line")
        page.click("#surprise")
        page.wait_visible("#go")
        assert page.find("#go").get_dom_attribute("href") == "http://example.org/greeting"
        assert page.js("return arguments[0] === document.activeElement", page.find("#go"))
        page.shot("desktop-end.png")
        # The policy refuses what a script might still try.
        refused = page.js("""return new Promise((resolve) => {
            document.addEventListener('securitypolicyviolation',
                (e) => resolve(e.effectiveDirective), {once: true});
            fetch('http://127.0.0.1:9/').catch(() => {});
        });""")
        assert refused == "connect-src", refused
        # Those are the refusals' own reports; nothing else may have been said.
        page.collect()
        for said in page.errors:
            assert "Content Security Policy" in said, said
        page.errors.clear()
        page.finish()


@check("the keyboard alone opens and closes it, at a phone's size, "
       "and a screen reader can name each part")
def _():
    with Page("open.html", PHONE) as page:
        assert page.active_id() == "packet"
        # What a screen reader announces: roles and accessible names.
        page.wait_role("heading", "A surprise for you", visible=False)
        assert page.visible(page.by_role("button", "A wrapped surprise packet"))
        page.shot("phone-packet.png")
        page.press(Keys.ENTER)
        page.wait_visible("#surprise")
        assert page.active_id() == "surprise"
        assert page.visible(page.by_role("button", "The surprise"))
        page.shot("phone-surprise.png")
        page.press(Keys.ESCAPE)
        page.wait_role("link", "http://example.org/greeting")
        page.finish()


@check("a wrong password is refused and may be tried again; the right one opens")
def _():
    with Page("locked.html", PHONE) as page:
        assert_only_packet_shown(page)
        assert_sounds_load(page, 1)
        page.press(" ")
        page.wait_visible("#password")
        assert page.active_id() == "password"
        assert page.visible(page.by_role("textbox", "This surprise is locked. Enter its password:"))
        page.fill("#password", "Zolw 5")
        page.press(Keys.ENTER)
        page.wait_role("alert", text="Wrong password. Please try again.")
        assert page.find("#password").get_property("value") == ""
        assert page.active_id() == "password"
        assert_only_packet_shown(page)
        page.shot("phone-wrong-password.png")
        # Blanks around it and letters outside the code page read as the builder stored them.
        page.fill("#password", "  Żółw €5 ")
        started = time.monotonic()
        page.click("button[type=submit]")
        page.wait_visible("#surprise")
        print(f"     unlocked in {round((time.monotonic() - started) * 1000)} ms")
        assert_sounds_load(page, 2)
        assert page.find("#surprise-sound").get_dom_attribute("src") == \
            page.find("#packet-sound").get_dom_attribute("src")
        page.click("#surprise")
        assert page.find("#go").get_dom_attribute("href") == "https://example.org/"
        page.finish()


@check("a browser set to German asks, refuses and answers in German")
def _():
    with Page("locked.html", lang="de") as page:
        assert page.js("return document.documentElement.lang") == "de"
        page.press(" ")
        page.wait_visible("#password")
        assert page.visible(page.by_role("textbox", "Diese Überraschung ist gesperrt. Kennwort:"))
        assert page.find("#cancel").text == "Abbrechen"
        page.fill("#password", "Zolw 5")
        page.press(Keys.ENTER)
        page.wait_role("alert", text="Falsches Kennwort. Versuch es noch einmal.")
        page.shot("desktop-wrong-password-de.png")
        page.finish()


@check("a browser set to French, then English, greets in French")
def _():
    with Page("open.html", lang="fr-CA,en") as page:
        assert page.find("#hint").text == \
            "Clique ou touche le paquet, ou appuie sur Entrée, pour l'ouvrir."
        page.shot("desktop-packet-fr.png")
        page.click("#packet")
        page.wait_visible("#surprise")
        page.shot("desktop-surprise-fr.png")
        page.click("#surprise")
        page.wait_role("link", "http://example.org/greeting")
        assert "C'était ta surprise." in page.js("return document.body.innerText")
        page.shot("desktop-end-fr.png")
        page.finish()


@check("the cost of deriving the key in this browser")
def _():
    with Page("locked.html") as page:
        iterations, ms = page.js("""return (async () => {
            const iterations = parseInt(
                document.getElementById('payload').getAttribute('data-iterations'), 10);
            const base = await crypto.subtle.importKey(
                'raw', new TextEncoder().encode('x'), 'PBKDF2', false, ['deriveBits']);
            const t = performance.now();
            await crypto.subtle.deriveBits({name: 'PBKDF2', salt: new Uint8Array(16), iterations,
                                            hash: 'SHA-256'}, base, 256);
            return [iterations, Math.round(performance.now() - t)];
        })()""")
        print(f"     PBKDF2-SHA-256, {iterations} iterations: {ms} ms")
        page.finish()


@check("the packet sound starts at once where sound is allowed, else at the first key")
def _():
    playing = "return !document.getElementById('packet-sound').paused"
    with Page("open.html") as allowed:
        allowed.wait_js(playing)
        assert not allowed.visible("#sound")
        allowed.finish()

    with Page("open.html", autoplay=STRICT) as page:
        page.wait_visible("#sound")
        assert page.js("return document.getElementById('packet-sound').paused")
        # A key that opens nothing; a modifier key alone does not let a page
        # play sound.
        page.press("x")
        page.wait_js(playing)
        page.wait_hidden("#sound")
        # Still the packet: only Enter, Space, a click or a tap opens it.
        assert page.visible("#packet")
        # Opening stops it for the open effect.
        page.press(Keys.ENTER)
        page.wait_visible("#surprise")
        assert page.js("return document.getElementById('packet-sound').paused")
        page.wait_js("""return !document.getElementById('effect-sound').paused ||
                               !document.getElementById('surprise-sound').paused""")
        page.finish()


@check("taps open and close it on a touch screen")
def _():
    with Page("open.html", PHONE, touch=True, autoplay=STRICT) as page:
        page.tap("#packet")
        page.wait_visible("#surprise")
        page.tap("#surprise")
        page.wait_role("link", "http://example.org/greeting")
        page.finish()


for refused_page in sorted(p.name for p in PAGES.iterdir() if re.match(r"refused-", p.name)):
    @check(f"no link for a refused address ({refused_page})")
    def _():
        with Page(refused_page) as page:
            page.click("#packet")
            page.click("#surprise")
            page.wait_visible("#end")
            assert not page.visible("#go-line")
            assert page.js("return document.querySelectorAll('a[href]').length") == 0
            page.finish()

failed = results.count(False)
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)

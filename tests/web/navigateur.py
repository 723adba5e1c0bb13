#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page as a teacher uses it, in headless Chromium driven by Selenium.

Serves the built folder on 127.0.0.1, then, in a browser profile of its own:
plays a whole game at the keyboard and reads its end through the page; reloads and
finds its history line still in the browser's storage; loads a word list from a file,
reloads and finds the list still there and still chosen; takes screenshots at 1366x768,
768x1024 (the upright design) and 1024x768 (the first design); resizes the page and sees
the game follow; quits. Prints the figures: the size of the program, raw and gzip-compressed, and
the time from the page's load to its first painted frame, beside a one-label Qt page
built the same way.

    /usr/bin/python3 tests/web/navigateur.py BUILD_WEB [--captures FOLDER]
"""

import argparse
import functools
import gzip
import http.server
import io
import os
import re
import shutil
import socketserver
import statistics
import sys
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# Letters in the order of their frequency in French: a game ends long before z.
LETTRES = "esaitnrulodcpmvqfbghjxyzkw"

# The time of the first frame drawn into a WebGL canvas, taken before any script of the
# page runs, so that the game and the yardstick are timed alike.
PREMIERE_IMAGE = """
(function () {
  window.__premiereImage = null;
  for (const nom of ['WebGLRenderingContext', 'WebGL2RenderingContext']) {
    const type = window[nom];
    if (!type) continue;
    for (const appel of ['drawArrays', 'drawElements']) {
      const original = type.prototype[appel];
      type.prototype[appel] = function () {
        if (window.__premiereImage === null)
          requestAnimationFrame(() => { if (window.__premiereImage === null) window.__premiereImage = performance.now(); });
        return original.apply(this, arguments);
      };
    }
  }
})();
"""

# Every file the page keeps in the browser's storage: {path: bytes as a list}.
LIRE_STOCKAGE = """
const rappel = arguments[arguments.length - 1];
indexedDB.databases().then(async (bases) => {
  const fichiers = {};
  for (const base of bases) {
    const db = await new Promise((ok, ko) => { const r = indexedDB.open(base.name); r.onsuccess = () => ok(r.result); r.onerror = ko; });
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); continue; }
    const magasin = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
    const cles = await new Promise((ok) => { const r = magasin.getAllKeys(); r.onsuccess = () => ok(r.result); });
    for (const cle of cles) {
      const valeur = await new Promise((ok) => { const r = magasin.get(cle); r.onsuccess = () => ok(r.result); });
      if (valeur && valeur.contents) fichiers[cle] = Array.from(valeur.contents);
    }
    db.close();
  }
  rappel(fichiers);
}).catch((e) => rappel({'erreur': String(e)}));
"""


class Echec(Exception):
    pass


def attendre(condition, delai, quoi):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        valeur = condition()
        if valeur:
            return valeur
        time.sleep(0.1)
    raise Echec(f"after {delai} s: {quoi}")


def servir(dossier):
    class Silencieux(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *arguments):
            pass

    serveur = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(Silencieux, directory=dossier))
    serveur.daemon_threads = True
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    return serveur, f"http://127.0.0.1:{serveur.server_address[1]}/"


def navigateur(profil, largeur, hauteur):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for drapeau in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    "--disable-quic", "--no-first-run", "--disable-dev-shm-usage",
                    f"--user-data-dir={profil}", f"--window-size={largeur},{hauteur}"):
        options.add_argument(drapeau)
    # The page's console, for the report of a failure.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    pilote.set_script_timeout(30)
    pilote.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PREMIERE_IMAGE})
    # The viewport itself, whatever the browser's own bars take.
    pilote.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": largeur, "height": hauteur, "deviceScaleFactor": 1, "mobile": False})
    return pilote


def charger(pilote, adresse, delai=120):
    """Loads the page and waits for its first frame; returns that time in ms."""
    pilote.get(adresse)
    attendre(lambda: pilote.execute_script("return window.trivelle && (window.trivelle.pret || window.trivelle.erreur)"),
             delai, "the page did not start")
    erreur = pilote.execute_script("return window.trivelle.erreur")
    if erreur:
        raise Echec(f"the page says: {erreur}")
    return attendre(lambda: pilote.execute_script("return window.__premiereImage"), delai, "nothing was drawn")


def redimensionner(pilote, largeur, hauteur):
    """Gives the page a new size and waits for the game's canvas to take it."""
    pilote.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": largeur, "height": hauteur, "deviceScaleFactor": 1, "mobile": False})
    attendre(lambda: pilote.execute_script(
        "const t = document.querySelector('#jeu canvas'); return t && t.width == arguments[0] && t.height == arguments[1];",
        largeur, hauteur), 20, f"the game did not follow the page to {largeur}x{hauteur}")


def touche_a(pilote, x, y):
    """True when the page shows a key's face at (x, y): a colour other than the background's
    at the left edge of the page, on the same row."""
    image = Image.open(io.BytesIO(pilote.get_screenshot_as_png())).convert("RGB")
    return image.getpixel((x, y)) != image.getpixel((5, y))


def stockage(pilote):
    fichiers = pilote.execute_async_script(LIRE_STOCKAGE)
    if "erreur" in fichiers:
        raise Echec(f"cannot read the browser's storage: {fichiers['erreur']}")
    # IDBFS keeps some files as signed bytes.
    return {chemin: bytes(o & 0xFF for o in octets) for chemin, octets in fichiers.items()}


def fichier_stocke(fichiers, nom):
    for chemin, octets in fichiers.items():
        if chemin.endswith("/" + nom):
            return octets
    return None


def annonce(pilote):
    return pilote.execute_script("const a = document.getElementById('annonce'); return a ? a.textContent : '';")


def donner_le_clavier(pilote):
    # A click on the window's top-left corner, where the design has no control.
    toile = pilote.find_element(By.CSS_SELECTOR, "#jeu")
    ActionChains(pilote).move_to_element_with_offset(toile, -toile.size["width"] // 2 + 4,
                                                     -toile.size["height"] // 2 + 4).click().perform()


def jouer_une_partie(pilote):
    """Types letters until the end-of-game dialog speaks; returns the word it names."""
    avant = annonce(pilote)
    for lettre in LETTRES:
        ActionChains(pilote).send_keys(lettre).perform()
        time.sleep(0.3)
        texte = annonce(pilote)
        if texte != avant and "Partie" in texte:
            trouve = re.search(r"<([^>]*)>", texte)
            if not trouve:
                raise Echec(f"the end of the game names no word: {texte!r}")
            return texte, trouve.group(1)
    raise Echec("26 letters typed and the game has not ended")


def principal():
    parametres = argparse.ArgumentParser()
    parametres.add_argument("construction")
    parametres.add_argument("--captures")
    arguments = parametres.parse_args()
    dossier = os.path.abspath(arguments.construction)
    captures = os.path.abspath(arguments.captures or os.path.join(dossier, "captures"))
    os.makedirs(captures, exist_ok=True)

    wasm = os.path.join(dossier, "trivelle.wasm")
    brut = os.path.getsize(wasm)
    with open(wasm, "rb") as f:
        compresse = len(gzip.compress(f.read(), compresslevel=9))
    print(f"trivelle.wasm: {brut / 1e6:.1f} MB raw, {compresse / 1e6:.1f} MB gzip -9 (goal: under 8 MB gzip)")

    serveur, racine = servir(dossier)
    travail = tempfile.mkdtemp(prefix="trivelle-web-")
    pilote = None
    try:
        # The start-up, three times each, the browser's cache warm after the first load.
        pilote = navigateur(os.path.join(travail, "mesure"), 1366, 768)
        charger(pilote, racine + "bonjour/")
        charger(pilote, racine)
        bonjour = statistics.median(charger(pilote, racine + "bonjour/") for _ in range(3))
        jeu = statistics.median(charger(pilote, racine) for _ in range(3))
        print(f"first frame after the page's load: game {jeu:.0f} ms, one-label Qt page {bonjour:.0f} ms, "
              f"ratio {jeu / bonjour:.2f} (goal: 1.5 at most)")
        pilote.quit()

        # The teacher's visit, in a fresh profile.
        pilote = navigateur(os.path.join(travail, "classe"), 1366, 768)
        charger(pilote, racine)
        time.sleep(1)
        pilote.save_screenshot(os.path.join(captures, "debut-1366x768.png"))
        donner_le_clavier(pilote)
        texte, mot = jouer_une_partie(pilote)
        print(f"game played at the keyboard; the page says: {' '.join(texte.split())}")
        pilote.save_screenshot(os.path.join(captures, "fin-de-partie-1366x768.png"))
        ActionChains(pilote).send_keys(Keys.ENTER).perform()   # "Continuer"
        historique = attendre(lambda: fichier_stocke(stockage(pilote), "mem_1.txt"), 20,
                              "no history file in the browser's storage")
        if mot.encode("cp1252") not in historique:
            raise Echec(f"the history {historique!r} has no line for {mot!r}")

        pilote.refresh()
        charger(pilote, racine)
        time.sleep(1)
        historique = fichier_stocke(stockage(pilote), "mem_1.txt")
        if not historique or mot.encode("cp1252") not in historique:
            raise Echec(f"after a reload the history is {historique!r}")
        pilote.save_screenshot(os.path.join(captures, "apres-rechargement-1366x768.png"))
        print(f"after a reload the history still holds {mot!r}")

        # A list from the device: the browser's picker is answered as Selenium answers one.
        liste = os.path.join(travail, "liste de la classe.txt")
        with open(liste, "wb") as f:
            f.write("\r\n".join(["ÉLÉPHANT", "GIRAFE", "HIPPOPOTAME", "CROCODILE", "ZÈBRE"]).encode("cp1252") + b"\r\n")
        pilote.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        donner_le_clavier(pilote)
        ActionChains(pilote).key_down(Keys.CONTROL).send_keys("o").key_up(Keys.CONTROL).perform()
        choix = attendre(lambda: pilote.find_elements(By.ID, "choix-liste"), 20, "no file picker was opened")
        choix[0].send_keys(liste)
        conservee = attendre(lambda: fichier_stocke(stockage(pilote), "liste de la classe.txt"), 20,
                             "the list was not kept in the browser's storage")
        if conservee != open(liste, "rb").read():
            raise Echec("the list kept is not the file chosen, byte for byte")
        time.sleep(1)
        pilote.save_screenshot(os.path.join(captures, "liste-chargee-1366x768.png"))

        pilote.refresh()
        charger(pilote, racine)
        time.sleep(1)
        fichiers = stockage(pilote)
        parametres_stockes = next((o for c, o in fichiers.items() if c.endswith(".ini")), b"")
        if not fichier_stocke(fichiers, "liste de la classe.txt") or b"liste de la classe" not in parametres_stockes:
            raise Echec(f"after a reload the list is gone or no longer chosen: {parametres_stockes!r}")
        pilote.save_screenshot(os.path.join(captures, "liste-apres-rechargement-1366x768.png"))
        print("after a reload the list is still there and still chosen")
        pilote.quit()

        # A tablet held upright: the upright design at its own size, then, turned, the first
        # design. The letter A's key is looked for where each design puts it.
        pilote = navigateur(os.path.join(travail, "tablette"), 768, 1024)
        charger(pilote, racine)
        time.sleep(1)
        pilote.save_screenshot(os.path.join(captures, "tablette-768x1024.png"))
        if not touche_a(pilote, 78, 403):
            raise Echec("upright, the letter A is not where the upright design puts it at full size")
        redimensionner(pilote, 1024, 768)
        time.sleep(1)
        pilote.save_screenshot(os.path.join(captures, "tablette-1024x768.png"))
        if not touche_a(pilote, 255, 405):
            raise Echec("sideways, the letter A is not where the first design puts it")
        print("upright the game takes the upright design at full size; sideways the first one")

        # The page resized: the game follows it.
        redimensionner(pilote, 1920, 1080)
        time.sleep(1)
        pilote.save_screenshot(os.path.join(captures, "redimensionnee-1920x1080.png"))

        # "Quitter", answered "Oui": the page says how to play again.
        donner_le_clavier(pilote)
        ActionChains(pilote).key_down(Keys.CONTROL).send_keys("q").key_up(Keys.CONTROL).perform()
        attendre(lambda: "Quitter" in annonce(pilote), 20, "Ctrl+Q asked nothing")
        ActionChains(pilote).send_keys(Keys.ENTER).perform()
        attendre(lambda: pilote.execute_script("return window.trivelle.fini"), 20, "the game did not close")
        print("the page followed a resize to 1920x1080; Quitter leaves a page that says how to play again")
        print(f"screenshots in {captures}")
    finally:
        if pilote:
            pilote.quit()
        serveur.shutdown()
        shutil.rmtree(travail, ignore_errors=True)


if __name__ == "__main__":
    try:
        principal()
    except Echec as e:
        print(f"web test failed: {e}", file=sys.stderr)
        sys.exit(1)

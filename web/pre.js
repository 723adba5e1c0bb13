// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the program's module, before it starts. The page's files live in memory;
// the players' data folders (the platform's data location, under trivelleRacineConservee)
// are mounted on the browser's storage (IndexedDB) and filled from it before the program
// starts. After each write the program calls trivelleConserver, which copies what
// changed there. One copy runs at a time, and writes that come meanwhile are taken by one
// more copy after it, so that the last state always reaches the storage.
Module['trivelleRacineConservee'] = '/home/web_user/.local/share';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  const racine = Module['trivelleRacineConservee'];
  try {
    FS.mkdirTree(racine);
    FS.mount(IDBFS, {}, racine);
  } catch (e) {
    Module['trivelleStockageEnPanne'](String(e));
    return;
  }
  addRunDependency('trivelle-stockage');
  FS.syncfs(true, function (erreur) {
    if (erreur) Module['trivelleStockageEnPanne'](String(erreur));
    removeRunDependency('trivelle-stockage');
  });
});

Module['trivelleConserver'] = (function () {
  let enCours = false;
  let encore = false;
  function copier() {
    enCours = true;
    FS.syncfs(false, function (erreur) {
      enCours = false;
      if (erreur) Module['trivelleStockageEnPanne'](String(erreur));
      if (encore) {
        encore = false;
        copier();
      }
    });
  }
  return function () {
    if (enCours) {
      encore = true;
      return;
    }
    copier();
  };
})();

// The player is told, once, in the page, that nothing will outlive a reload.
Module['trivelleStockageEnPanne'] = function (raison) {
  console.error('Trivelle: browser storage unavailable: ' + raison);
  if (typeof document === 'undefined' || Module['trivelleAlerteMontree']) return;
  Module['trivelleAlerteMontree'] = true;
  const alerte = document.getElementById('stockage');
  if (alerte) alerte.hidden = false;
};

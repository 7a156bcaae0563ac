(function () {
  'use strict';
  // Asks every second whether the board changed and, when it did, puts the new body in at once:
  // no reload, so nothing flickers.
  var kop = document.querySelector('meta[name=versie]');
  var versie = kop ? kop.getAttribute('content') : null;
  function toon(tekst) {
    var doc = new DOMParser().parseFromString(tekst, 'text/html');
    var stijlen = [];
    doc.body.querySelectorAll('[style]').forEach(function (e) {
      stijlen.push([e, e.getAttribute('style')]);
      e.removeAttribute('style');
    });
    var lijf = document.adoptNode(doc.body);
    stijlen.forEach(function (s) { s[0].style.cssText = s[1]; });
    document.documentElement.replaceChild(lijf, document.body);
  }
  function vraag() {
    var koppen = {};
    if (versie) { koppen['If-None-Match'] = versie; }
    fetch('/', { cache: 'no-store', headers: koppen }).then(function (r) {
      if (r.status !== 200) { return null; }
      versie = r.headers.get('ETag');
      return r.text().then(toon);
    }).catch(function () {}).then(function () { setTimeout(vraag, 1000); });
  }
  setTimeout(vraag, 1000);
})();

(function () {
  'use strict';
  // Each form gets an id made here on the phone: a send retried (a reload, a second press)
  // carries the same id, and the server stores it once.
  function nieuwid() {
    var b = new Uint8Array(16);
    crypto.getRandomValues(b);
    return Array.prototype.map.call(b, function (x) { return ('0' + x.toString(16)).slice(-2); }).join('');
  }
  document.querySelectorAll('input[name=id]').forEach(function (i) { i.value = nieuwid(); });
  document.querySelectorAll('form').forEach(function (f) {
    f.addEventListener('submit', function () {
      var k = f.querySelector('button');
      if (k) { setTimeout(function () { k.disabled = true; }, 0); }
    });
  });
  var eerste = document.querySelector('.wedstrijd input[name=score1]');
  if (eerste) { eerste.focus(); }
})();

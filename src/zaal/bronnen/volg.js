(function () {
  'use strict';
  // A field's page with nothing called on it looks again every 5 seconds, so the table sees its
  // next match as soon as it is called. A page with a form never reloads: scores may be typed.
  var volg = document.getElementById('volg');
  if (!volg || document.querySelector('form')) { return; }
  setTimeout(function () { location.replace(volg.getAttribute('data-pagina')); }, 5000);
})();

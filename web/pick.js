// The line under a chart that shows the point chosen on it (a click, a tap or Enter) with a button
// that loads it into the form: the plot's, the map's and the Pareto front's.
//
// KarvestoPick(app, id, load), for the element `id` (a <p> of a <span> and a <button>), returns
// {show(text, what), hide()}: show puts up "Chosen: text." and keeps `what` for the button, which
// takes the line down and hands `what` to load(what); hide takes it down.
"use strict";

function KarvestoPick(app, id, load) {
  const line = document.getElementById(id);
  let picked = null;
  function hide() {
    picked = null;
    line.hidden = true;
  }
  line.querySelector("button").addEventListener("click", () => {
    if (picked === null) return;
    const what = picked;
    hide();
    load(what);
  });
  function show(text, what) {
    picked = what;
    line.firstElementChild.textContent = app.sentence(`${app.words().picked}: ${text}`);
    line.hidden = false;
  }
  return { show, hide };
}

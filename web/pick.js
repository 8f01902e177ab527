// The line that shows the point chosen on a chart (a click, a tap or Enter) with a button that
// loads it into the form: the plot's, the map's and the Pareto front's.
//
// KarvestoPick(app, id, load), for the element `id` (a <p> of a <span> and a <button>), returns
// {show(text, what, where), hide()}: show puts up "Chosen: text." and keeps `what` for the button,
// which takes the line down and hands `what` to load(what); hide takes it down and puts it back in
// its place. `where` is {exact, by}: `exact` the same words with every number exact, the line's
// title (a hover); `by` the chart the line is to stand over, which keeps its place on the screen.
// The line is then brought into view: it never lands above or below the screen.
"use strict";

function KarvestoPick(app, id, load) {
  const line = document.getElementById(id);
  // Where the line stands when no chart has it.
  const home = document.createComment(id);
  line.before(home);
  let picked = null;
  function hide() {
    picked = null;
    line.hidden = true;
    if (home.nextSibling !== line) home.after(line);
  }
  line.querySelector("button").addEventListener("click", () => {
    if (picked === null) return;
    const what = picked;
    hide();
    load(what);
  });
  function show(text, what, { exact = "", by = null } = {}) {
    picked = what;
    const words = line.firstElementChild;
    words.textContent = app.sentence(`${app.words().picked}: ${text}`);
    words.title = exact ? app.sentence(`${app.words().picked}: ${exact}`) : "";
    const before = by && by.getBoundingClientRect().top;
    if (by && line.nextElementSibling !== by) by.before(line);
    line.hidden = false;
    if (by) window.scrollBy(0, by.getBoundingClientRect().top - before);
    line.scrollIntoView({ block: "nearest" });
  }
  return { show, hide };
}

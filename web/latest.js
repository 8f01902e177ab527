// One grid at a time for a chart, the latest request winning: the plot's and the map's requests to
// the worker. While an answer is on its way, a new request waits for it and then asks anew; an
// answer for inputs that no longer stand is never shown.
//
// KarvestoLatest({wanted, problem, start, ask, show}) returns {request, busy}:
//   wanted()             {plan} of what the form asks now, or {problem, keep}
//   problem(text, keep)  shows why there is no chart ("" when there is one); `keep`: the one on
//                        screen may stay, marked as no longer the form's
//   start(plan)          shows what is asked before the answer comes (the command, say)
//   ask(plan)            the worker's answer as a promise: {message} or the grid
//   show(plan, answer)   draws the answer
"use strict";

function KarvestoLatest({ wanted, problem, start, ask, show }) {
  let busy = false;
  let again = false;

  async function request() {
    const want = wanted();
    if (want.problem) {
      // An answer still on its way is for inputs that no longer stand: it must not be drawn.
      if (busy) again = true;
      problem(want.problem, want.keep === true);
      return;
    }
    problem("");
    start(want.plan);
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    const answer = await ask(want.plan);
    busy = false;
    if (again) {
      again = false;
      request();
      return;
    }
    if (answer.message !== undefined) {
      problem(answer.message);
      return;
    }
    show(want.plan, answer);
  }

  return { request, busy: () => busy };
}

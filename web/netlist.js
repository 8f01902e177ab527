// The "SPICE netlist" download of the "to build" panel (build.js): the stage of the design on the
// form, on the ring and in the conditions of the fields, as karvesto2inv-sweep writes it
// (-format=spice, sweep/netlist.h) in the worker, with the sweep's command shown beside it.
//
// KarvestoNetlist(app, ring, conditions), for the ring's controls (ring.js) and the conditions'
// fields (conditions.js), returns {show}: show() brings the button and the command up to date
// with the fields (also after each change of the design).
"use strict";

function KarvestoNetlist(app, ring, conditions) {
  const { inputs, fmt } = app;
  const $ = (id) => document.getElementById(id);

  // The sweep's arguments that write the netlist of the design on the form on the ring and in the
  // conditions of the fields (-format=spice, sweep/netlist.h), or null without a valid design or a
  // ring: the inputs the program read from the arguments by the number rule (not a, which the
  // ring gives), the ring as typed, each condition that is not its default.
  function netlistArgs() {
    const design = app.design();
    const typedRing = ring.field.value.trim();
    if (!design || !design.valid || typedRing === "") return null;
    const args = inputs
      .filter((row, i) => design.given[i] && row.name !== "a")
      .map((row) => `-${row.name}=${fmt(design.values[row.index])}`);
    args.push(`-core=${typedRing}`, ...conditions.args(), "-format=spice");
    return args;
  }
  function showNetlistCommand() {
    const args = netlistArgs();
    $("netlist").disabled = args === null;
    $("netlist-command").textContent =
      args === null
        ? ""
        : ["karvesto2inv-sweep", ...args]
            .map((word) => (/[\s']/.test(word) ? `'${word}'` : word))
            .join(" ");
  }
  $("netlist").addEventListener("click", async () => {
    const args = netlistArgs();
    if (args === null) return;
    $("netlist-error").textContent = "";
    const run = await app.ask({ kind: "sweep", args });
    if (run.message !== undefined || run.status !== 0) {
      $("netlist-error").textContent = run.message ?? new TextDecoder().decode(run.stderr).trim();
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([run.stdout], { type: "text/plain" }));
    link.download = "karvesto2inv-stage.cir";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  app.onDesign(showNetlistCommand);

  return { show: showNetlistCommand };
}

// The page's own words in English and Russian: headings, buttons, hints, the explanations of a
// rejected value and the rules of what to build with their reasons. The names and units of inputs,
// results, what to build and the conditions, and the conditions' bounds, are not here: they come
// from the module's tables (model/inputs.h, model/results.h, model/construction/build_results.h,
// model/construction/conditions.h). A word is a text, or a function of the numbers and names it
// mentions.
"use strict";

const KarvestoWords = {
  en: {
    title: "karvesto2inv — half-bridge inverter power stage",
    intro:
      "The power stage of a two-transistor half-bridge inverter, computed in this page by the program itself (compiled to WebAssembly). Nothing leaves your computer.",
    language: "Language",
    design: "Design",
    reset: "Reset to the defaults",
    shell: "The same in a shell",
    copy: "Copy",
    copied: "Copied",
    copyFailed: "Not copied: select the command and copy it",
    report: "Report",
    reportText: "The report's text",
    lastValid: "Last valid design, shown until the fields are valid again:",
    staleFor: (what) => `Last valid panel, shown until “${what}” is valid again:`,
    staleRing: "ring core",
    docLabel: "note on the circuit",
    docHint: "? or т prints the note instead of the report",
    plot: "Plot",
    plotInput: "Over the input",
    scale: "Scale",
    log: "logarithmic",
    linear: "linear",
    from: "from",
    to: "to",
    perDecade: "points per decade",
    step: "step",
    points: (n) => `${n} point${n === 1 ? "" : "s"}`,
    results: "Results",
    download: "Download CSV",
    downloadHint: "the table that this command writes:",
    netlist: "SPICE netlist",
    netlistHint: "the stage on this ring for ngspice -b, as this command writes it:",
    table: "The plotted numbers as a table",
    tableNote: (shown, all) =>
      shown === all
        ? `${all} rows`
        : `every ${Math.round(all / shown)}th of ${all} rows; the CSV holds them all`,
    map: "Feasibility map",
    mapX: "Across",
    mapY: "Up",
    colour: "Colour",
    byChecks: "by the limit checks",
    cells: (n) => `${n} designs`,
    toBuild: "To build",
    ringLabel: "Ring core: OD/ID/H in mm, or a name of the catalogue",
    clearRing: "No ring",
    catalogueLabel: "from the catalogue",
    ringSearchLabel: "search",
    fillLimit: "fill limit",
    fitsTitle: "Rings that fit and stay cool",
    fitsOrder: "order",
    rulesTitle: "The rules, and why",
    build: {
      typed: "— (typed, or none)",
      heatGroup: "Does it stay cool",
      copperGroup: "Copper at the ring's temperature",
      riseBar: (rise, limit) => `temperature rise ${rise} against the limit ${limit} K`,
      heatNone:
        "The losses need a build that runs on this ring: every winding with turns and wire and room in the hole, a ferrite of the table, and an oscillation.",
      heatWords: {
        runaway:
          "Thermal runaway: the losses grow faster than the ring can shed them, with no equilibrium up to 200 °C (or the ferrite's Curie point, when lower). No temperature is given.",
        noloss:
          "No loss figure: no Steinmetz range of the ferrite holds the frequency the ring warms to.",
      },
      staysCool: (p) =>
        `It stays cool: the core's ${p.pcore} and the copper's ${p.pcu} warm the ring by ${p.dt} to ${p.t}, within the rise limit ${p.rise} K; the efficiency is ${p.eff}.`,
      tooHot: (p) =>
        `Too hot: the core's ${p.pcore} and the copper's ${p.pcu} warm the ring by ${p.dt} to ${p.t}, over the rise limit ${p.rise} K; the efficiency is ${p.eff}.`,
      fitLabel: (size, t, eff, loss) => `${size}, ${t} °C, η ${eff}, ${loss} W`,
      sortSize: "smallest first",
      sortLoss: "least loss first",
      othersTitle: "Which condition each other ring misses",
      missOne: {
        limit: "fails a limit check",
        build: "has nothing to build or run",
        hole: "its windings do not fit the hole",
        fill: "fills the window over the limit",
        insulation: "has a winding over its enamel's breakdown voltage",
        voltage: "has winding II or III over the voltage tolerance",
        reverse_base: "drives the off transistor's base beyond ubm",
        stall: "stalls: the transistor's storage and swing outlast the half-cycle",
        far: "runs outside the frequency band",
        collector: "peaks over icm at the collector",
        rise: "warms over the rise limit",
        runaway: "runs away thermally",
        no_loss: "has no loss figure at the frequency",
      },
      causeCount: (n, what) => `${n} ${what}`,
      missWords: {
        limit: "fail a limit check",
        build: "have nothing to build or run",
        hole: "have windings that do not fit the hole",
        fill: "fill the window over the limit",
        insulation: "have a winding over its enamel's breakdown voltage",
        voltage: "have winding II or III over the voltage tolerance",
        reverse_base: "drive the off transistor's base beyond ubm",
        stall: "stall: the transistor's storage and swing outlast the half-cycle",
        far: "run outside the frequency band",
        collector: "peak over icm at the collector",
        rise: "warm over the rise limit",
        runaway: "run away thermally",
        no_loss: "have no loss figure at the frequency",
      },
      // A condition's problem: its noun, capitalised, and what it must be (the module's texts), or
      // a number where the text is none; `fallback` its default (null: none, for the ferrite).
      conditionProblem: (noun, bounds, code, fallback) => {
        const want = code === "number_syntax" ? "a number" : bounds;
        return `${noun}: ${want}${fallback === null ? "" : `, as ${fallback}`}.`;
      },
      noMaterial: "— (none)",
      ringGroup: "Ring and ferrite",
      stageGroup: "How the stage runs",
      windingsGroup: "Windings",
      roomGroup: "Room on the ring",
      driveGroup: "The drive and the voltages as built",
      partsGroup: "Parts",
      winding: "winding",
      windingColumn: {
        turns: "turns",
        volts: "V as built",
        wire: "wire, mm",
        layers: "layers",
        insulation: "insulation",
        rdc: "R, Ω",
        fr: "Fr",
        loss: "loss, W",
      },
      windingName: { u: "control (×2)", 1: "I", 2: "II", 3: "III" },
      words: {
        ends: { core: "the core saturates", transistor: "the transistor" },
        stage: {
          runs: "near the f asked",
          far: "far from the f asked",
          stopped: "no oscillation",
          stalls: "stalls: the transistor is too slow",
        },
        domain: {
          yes: "yes",
          drive: "no: at the drive's limit",
          peak: "no: the core ends it, the peak is the transistor's charge's",
          switching: "no: the transistor's storage and swing take a sizable share",
          flux: "no: flux beyond the ferrite's loss curves",
        },
        fits: { yes: "yes", no: "no: the hole closes" },
        heat: { settled: "settled", runaway: "thermal runaway", noloss: "no loss figure" },
        data: {
          within: "within its curves",
          beyond: "beyond its curves",
          curie: "over its Curie point",
        },
        yes: "yes",
        no: "no",
        insu: { yes: "ok", no: "over its breakdown" },
        ins1: { yes: "ok", no: "over its breakdown" },
        ins2: { yes: "ok", no: "over its breakdown" },
        ins3: { yes: "ok", no: "over its breakdown" },
      },
      limit: (what) => `limit ${what}`,
      stageRuns: (p, far) =>
        `On ${p.material} at ${p.t} °C the stage runs at ${p.fop}, ${p.ratio} × the f asked${far ? ": far from it, so the parts sized for f (C1, the wires, the losses) no longer hold" : ""}.`,
      endsCore: (p) =>
        `Each half-cycle ends when the core saturates, at Bop = ${p.bop}; the magnetizing current there is Im = ${p.im}, and the collector current then rises to what the base drive carries, h21e × ib = ${p.ipk} (icm ${p.icm}).`,
      endsTransistor: (p) =>
        `Each half-cycle ends when the collector current i1 + Im reaches what the base drive carries, h21e × ib = ${p.ipk} (icm ${p.icm}), at Bop = ${p.bop} with Im = ${p.im}, before the core saturates.`,
      initialPermeability:
        "Im is figured with the initial permeability; a power ferrite's amplitude permeability is higher at such flux, so where the transistor ends the half-cycle the real Bop is higher and f_op lower than this.",
      stageStalls: (share) =>
        `No oscillation: the transistor's storage and swing would take ${share} of the half-cycle, and a stage whose transistor is that slow stalls (the transistor's times: ts and tsw).`,
      stageStopped: (i1, icm) =>
        `No oscillation to speak of: the primary current i1 = ${i1} is not below what the base drive carries (icm = ${icm}).`,
      stageNoRing:
        "Choose a ring: how the stage runs depends on its ferrite and its magnetic path. Without one, f_b is the frequency the whole turns give at b.",
      stageUnknown: "No operating point on this ring.",
      ringPlaceholder: "40/24/15",
      ringProblem:
        "The ring: three numbers in mm, OD/ID/H or OD×ID×H, as 40/24/15, 40x24x15, K40x24x15 or 40/24/15 mm, or a name of the catalogue (T 40/24/16).",
      searchPlaceholder: "40/24, T40",
      ringsFound: (n, all) => `${n} of ${all} rings listed`,
      ringSizes: "The ring: every size is a number above zero.",
      ringScale: "The ring: every size from 0.001 to 1,000,000 mm.",
      ringOrder: "The ring: the inner diameter must be below the outer one.",
      sectionDiffers: (a, section) =>
        `The report, the plot and the map are for -a = ${a}, not for this ring's section ${section}.`,
      useSection: "Use the ring's section as -a",
      sectionSame: (section) =>
        `The ring's section ${section} is the design's -a: the report, the plot and the map are on this ring.`,
      reportOther: (a, ring, section) =>
        `This report is for -a = ${a}; “To build” is on the ring ${ring} of section ${section}.`,
      noBuild: (what, why) => `No build: ${what} ${why}.`,
      noBuildWhat: {
        u: "the supply voltage",
        b: "the saturation flux density b",
        f: "the frequency",
        a: "the core section",
      },
      noFitBuild: (what, why) => `None: ${what} ${why}.`,
      // Why a quantity leaves nothing to build: its value is not above zero, or is not a number.
      noBuildWhy: { low: "is zero or negative", nan: "is not a number" },
      fitOthers: (parts) => `The others: ${parts.join("; ")}.`,
      noRingNote: "No ring chosen: the design is on -a, and the fill needs a ring.",
      aFromRing: (section) => `The ring's section ${section} takes the place of -a.`,
      aIgnored: (section, a) =>
        `The ring's section ${section} is used here, and -a = ${a} is ignored in this panel. The report stays karvesto2inv's own for the arguments, which do not know the ring.`,
      computed: (what) => `computed ${what}`,
      asked: (what) => `asked ${what}`,
      none: "no value",
      noneBecause: (why) => `no value: ${why}`,
      notBuilt: (what, why) => `${what} ${why}`,
      holeCloses: "the hole closes",
      hot: "no temperature: thermal runaway, or no loss figure at its frequency",
      hotCells: (n) => `${n} without a temperature: thermal runaway, or no loss figure`,
      fillOk: { yes: (limit) => `yes, within ${limit}`, no: (limit) => `no, over ${limit}` },
      fillBar: (fill, limit) => `fill ${fill} against the limit ${limit}`,
      mm: "mm",
      // The rings that fit: `conditions` what each meets (pass, in the module's order of them).
      fitCount: (n, all, conditions) =>
        `${n} of ${all} rings: ${conditions.slice(0, -1).join(", ")} and ${conditions.at(-1)}. A click or Enter chooses one, the arrow keys move in the list.`,
      // What a ring that fits meets, by the name of the condition it would miss; `l` the
      // conditions' values as the fields hold them (fill, rise, low, high, tolerance in per cent).
      pass: {
        limit: () => "both checks pass",
        build: () => "the stage is built and oscillates",
        hole: () => "the windings fit the hole",
        fill: (l) => `the fill is at most ${l.fill}`,
        insulation: () => "the insulation holds",
        voltage: (l) =>
          `windings II and III come out at most ${l.tolerance} % over the voltage asked`,
        runaway: () => "the temperature settles",
        no_loss: () => "the ferrite's losses are known at its frequency",
        stall: () => "the transistor switches well within the half-cycle",
        far: (l) => `it runs at ${l.low} to ${l.high} × the f asked`,
        collector: () => "the collector's peak stays within icm",
        rise: (l) => `the rise stays within ${l.rise} K`,
        reverse_base: () => "the off transistor's base stays within ubm",
      },
      noFitCheck: (check) => `None: ${check}, whatever the ring.`,
      mapNeedsRing: (what) => `Colouring by the ${what} needs a ring: choose one under “To build”.`,
      mapRingA: "With a ring, its section replaces a: choose another input than a.",
      fillOver: (limit) => `fill over the limit ${limit}`,
      onRing: (ring) => `on the ring ${ring}`,
      rules: [
        [
          "Ring core.",
          "Given as OD/ID/H in mm or by its name in the catalogue of 434 rings. Its section a = (OD − ID) / 2 × H / 100 cm² takes the place of -a: the flux runs around the ring through that rectangle. Its window π × ID² / 4 mm² is the hole every turn passes through.",
        ],
        [
          "Whole turns.",
          "The primary gets N1 = max(1, ⌈n1⌉) turns, never fewer than computed, so that the frequency the whole turns give at b, f_b = f × n1 / N1, is never above the f asked. Every other winding keeps the primary's turns per volt, rounded up (decided exactly, a product against a product) so that its voltage as built is not below the one asked.",
        ],
        [
          "How the stage runs.",
          "The control windings sit on the power transformer, so the stage oscillates by itself: each half-cycle ends when the core saturates at Bsat(T) of its ferrite or, earlier, when the collector current i1 + Im reaches what the base drive carries, h21e × ib. The build chooses the base resistor R2b, the smallest E24 value not below (Uub − ube) / iu − Rdcu, so that the base takes no more than iu (the calculation's R2 would drive far more). So Bop = min(Bsat, μ0 μi N1 (h21e × ib − i1) / le) and the stage runs at f_op = f_b × b / Bop × E / u1 (the volt-seconds are fixed by the primary's EMF E under load and N1), i1 the primary's current as built (see “The loads as built”). Rounding the primary up does not keep the flux density below b; it lowers the frequency. With i1 not below h21e × ib there is no oscillation. μi is the initial permeability; a power ferrite's amplitude permeability is higher, so where the transistor ends the half-cycle the real Bop is higher and f_op lower.",
        ],
        [
          "The loads as built.",
          "Windings II and III each drive a resistor R = u / i of what was asked, through their DC resistances r; the transformer is otherwise ideal (no leakage). With n = N / N1: G = Σ n² / (R + r), the primary's EMF E = (u1 − r1 × ic) / (1 + r1 × G), each winding's voltage under load V = n × E / (1 + r / R) (U2L, U3L) and current I = n × E / (R + r), the primary's current i1 = E × G + ic (i1b), ic = Nu / N1 × ib the base drive's share, and the loads' power Σ V × I (Pout). U2ok and U3ok take the voltage under load; the efficiency the loads' power at T. A rectifier with a reservoir capacitor draws a peaked current that this does not model.",
        ],
        [
          "Wire by current density.",
          "Each winding's wire is the smallest R20 size of enamelled round copper wire (IEC 60317) not below the computed diameter nor √(4 I / (π J)), I its r.m.s. current (each control winding iu / √2, as it conducts half the time) and J the current density limit. Where it is thicker than twice the skin depth at f_op, it is made of n strands of the largest size not above 2δ, shown as n × d.",
        ],
        [
          "Windings on the ring.",
          "Wound in the order I, the two control windings, II, III, each in layers against the wall of the hole, using each wire's outer diameter over the enamel; strands lie side by side as one turn. A layer lies d_o deep all round the wall, so it needs a hole of at least 2 d_o and room for one turn; a winding whose layer has not does not fit: the hole has closed. Each winding's no-load voltage stands between its start and finish, side by side on a ring: it is flagged where it exceeds the enamel's breakdown voltage.",
        ],
        [
          "Does it fit.",
          "The copper of every winding (turns × π d² / 4 of its standard wire; the control winding twice, since each transistor has its own) divided by the window. A fill over 0.3 is flagged: round wire leaves gaps, enamel and insulation take room and the shuttle must pass, so a hand-wound ring rarely takes more. The limit can be changed; a fill exactly at it passes.",
        ],
        [
          "Does it stay cool.",
          "Core loss by the improved generalised Steinmetz equation for the square wave's triangular flux (Venkatachalam et al. 2002) in the ferrite's range that holds f_op; copper loss from each winding's resistance at T with Dowell's factor over the square wave's harmonics; the rise ΔT = (P[mW] / A[cm²])^0.833 over the wound ring's surface. T is the lowest temperature above the ambient where T = Ta + ΔT, found to 1e-6 K (a scan, then Brent's method); with none up to 200 °C (or the ferrite's Curie point, when lower) it is thermal runaway. It stays cool when the rise is within its limit.",
        ],
        [
          "Parts that exist.",
          "R1/R4 and R2/R3: the nearest value of the E24 series by ratio, since a resistor's tolerance is a ratio. C1: the largest value of the E12 series not above the computed one, since that one is an upper bound.",
        ],
        [
          "No made-up numbers.",
          "A rule that has no answer for a design (no wire that thick, no whole turns for an infinite count, no part for zero or a negative value) says so.",
        ],
      ],
    },
    schematic: "Schematic",
    schematicAlt:
      "Schematic of the half-bridge inverter: transistors, base network, transformer windings",
    check: {
      ok: "both limit checks pass",
      supply: "the supply check fails",
      current: "the collector-current check fails",
      none: "no build: the supply, b, f or the section is zero, negative or not a number",
    },
    checkShort: { ok: "ok", supply: "supply", current: "current", none: "no build" },
    why: {
      supply: (u, ucm) =>
        `the supply ${u} is above the transistor's maximum collector-emitter voltage ${ucm}`,
      current: (i1, icm) =>
        `the primary current ${i1} is above the transistor's maximum collector current ${icm}`,
    },
    design_here: "the design on the form",
    clickToLoad:
      "A click, a tap or Enter shows this design with a button that loads it into the form.",
    chartKeys:
      "Arrow keys move along the curve from the design on the form; Enter shows the point with a button that loads it.",
    mapKeys:
      "Arrow keys move from cell to cell from the design on the form; Enter shows the cell with a button that loads it.",
    picked: "Chosen",
    loadPoint: "Load this design into the form",
    findTitle: "Find designs",
    findIntro:
      "The design on the form as a requirement: its inputs but b and a, which the search chooses, in the conditions of “To build” on every ring of the catalogue and every ferrite of the table (the ferrite chosen there is not used), as karvesto2inv-sweep -find searches.",
    findRank: "best first by",
    findCount: "answers",
    findGo: "Find",
    find: {
      busy: "Searching every ring and ferrite…",
      found: (n) => `${n} design${n === 1 ? "" : "s"} found.`,
      none: "No design meets the requirement.",
      failed: "The search failed.",
      load: "Load",
      loadLabel: (core, material, n1) => `Load ${core}, ${material}, N1 ${n1} into the form`,
      columns: {
        core: "ring",
        material: "ferrite",
        N1: "N1",
        b: "b, G",
        fop: "f_op, Hz",
        T: "T, °C",
        effs: "efficiency",
      },
      frontTitle: "The Pareto front: ring volume against loss",
      frontNote: (n) =>
        `${n} answer${n === 1 ? "" : "s"} on the front: no other answer has no larger ring and no more loss, one of them less. The loss is the core's and the copper's at the ring's temperature.`,
      frontKeys:
        "Arrow keys move along the front; Enter shows the point with a button that loads it.",
      frontBusy: "Searching the Pareto front…",
      frontNone: "No answer, so no Pareto front.",
      frontFailed: "The search of the Pareto front failed:",
      loss: "loss",
    },
    outside: (what, range) =>
      `The design on the form, ${what}, lies outside this range (${range}): it is not shown.`,
    programSays: (text) => [text],
    schematicNote: "",
    mapInput: "input",
    notFinite: (n) => `${n} infinite or undefined value${n === 1 ? "" : "s"}: gaps`,
    fix: {
      number_syntax: "Not a number. Write it with a decimal point, as 0.5, 1e6 or 0x1p-2.",
      out_of_range: "Too large for a binary64 number (more than about 1.8e308).",
      empty: "Empty: type a number, or reset to the defaults.",
      comma:
        "A comma is a decimal point only when it is the number's only separator: write 1000.5, without a separator of thousands.",
      thousands: (text, whole, point) =>
        `${text}: a comma here may group thousands; write ${whole}${point ? ` or ${point}` : ""}.`,
    },
    plotProblem: {
      empty: (what) => `${what}: type a number`,
      number: (what) => `${what}: not a number (0.5, 1e6)`,
      same: "from and to must differ",
      positive: "a logarithmic scale needs from and to above zero",
      count: "the points per decade: a whole number from 1",
      few: "at least two points are needed",
      many: (most) => `more than ${most} points: take a larger step or fewer points per decade`,
      none: "choose at least one result",
      design: "the design on the form is not valid: mend the marked field",
      designArgs: "the arguments are not valid: the program's message stands above the report",
      sameInputs: "choose two different inputs",
      manyCells: (most) => `more than ${most} designs: take fewer points`,
    },
    status: {
      report: (what) => `Report updated: ${what}.`,
      error: (option) => `The value of ${option} is not accepted.`,
      failed: "The program refused the arguments.",
      other: "The program printed a text instead of the report.",
    },
  },
  ru: {
    title: "karvesto2inv — силовой каскад полумостового инвертора",
    intro:
      "Силовой каскад двухтранзисторного полумостового инвертора. Считает сама программа, скомпилированная в WebAssembly, прямо на этой странице; ничего не уходит с компьютера.",
    language: "Язык",
    design: "Исходные данные",
    reset: "Вернуть значения по умолчанию",
    shell: "То же в командной строке",
    copy: "Копировать",
    copied: "Скопировано",
    copyFailed: "Не скопировано: выделите команду и скопируйте",
    report: "Отчёт",
    reportText: "Текст отчёта",
    lastValid: "Последний верный расчёт, пока поля не исправлены:",
    staleFor: (what) => `Последняя верная панель, пока не исправлено поле «${what}»:`,
    staleRing: "кольцо",
    docLabel: "справка о схеме",
    docHint: "? или т выводит справку вместо отчёта",
    plot: "График",
    plotInput: "По входной величине",
    scale: "Шкала",
    log: "логарифмическая",
    linear: "линейная",
    from: "от",
    to: "до",
    perDecade: "точек на декаду",
    step: "шаг",
    points: (n) => `точек: ${n}`,
    results: "Результаты",
    download: "Скачать CSV",
    downloadHint: "таблица, которую выводит эта команда:",
    netlist: "Схема SPICE",
    netlistHint: "каскад на этом кольце для ngspice -b, как её выводит эта команда:",
    table: "Значения графика таблицей",
    tableNote: (shown, all) =>
      shown === all
        ? `строк: ${all}`
        : `каждая ${Math.round(all / shown)}-я из ${all} строк; в CSV все`,
    map: "Карта допустимых решений",
    mapX: "По горизонтали",
    mapY: "По вертикали",
    colour: "Цвет",
    byChecks: "по проверкам",
    cells: (n) => `расчётов: ${n}`,
    toBuild: "Что строить",
    ringLabel: "Кольцо: Dнар/Dвн/H в мм или имя из каталога",
    clearRing: "Без кольца",
    catalogueLabel: "из каталога",
    ringSearchLabel: "поиск",
    fillLimit: "предел заполнения",
    fitsTitle: "Кольца, которые подходят и не перегреваются",
    fitsOrder: "порядок",
    rulesTitle: "Правила и их причины",
    build: {
      typed: "— (введено или нет)",
      heatGroup: "Не перегреется ли",
      copperGroup: "Медь при температуре кольца",
      riseBar: (rise, limit) => `перегрев ${rise} при пределе ${limit} К`,
      heatNone:
        "Для потерь нужна конструкция, которая работает на этом кольце: у каждой обмотки витки, провод и место в отверстии, феррит из таблицы и генерация.",
      heatWords: {
        runaway:
          "Тепловой разгон: потери растут быстрее, чем кольцо их отдаёт, и равновесия нет до 200 °C (или до точки Кюри феррита, если она ниже). Температура не указывается.",
        noloss:
          "Потери не оценить: ни один диапазон Штейнмеца феррита не содержит частоту, до которой кольцо нагревается.",
      },
      staysCool: (p) =>
        `Не перегреется: сердечник (${p.pcore}) и медь (${p.pcu}) нагревают кольцо на ${p.dt} до ${p.t}, в пределах ${p.rise} К; КПД ${p.eff}.`,
      tooHot: (p) =>
        `Перегреется: сердечник (${p.pcore}) и медь (${p.pcu}) нагревают кольцо на ${p.dt} до ${p.t}, больше предела ${p.rise} К; КПД ${p.eff}.`,
      fitLabel: (size, t, eff, loss) => `${size}, ${t} °C, КПД ${eff}, ${loss} Вт`,
      sortSize: "сначала меньшие",
      sortLoss: "сначала с меньшими потерями",
      othersTitle: "Какое условие не выполняет каждое из остальных колец",
      causeCount: (n, what) => `${n} — ${what}`,
      missWords: {
        limit: "не проходит проверку",
        build: "нечего строить или не генерирует",
        hole: "обмотки не помещаются в отверстие",
        fill: "заполнение больше предела",
        insulation: "напряжение обмотки выше пробивного напряжения эмали",
        voltage: "напряжение обмотки II или III выше допуска",
        reverse_base: "обратное напряжение базы выше ubm",
        stall: "срыв: рассасывание и переключение транзистора дольше полупериода",
        far: "частота вне полосы",
        collector: "пиковый ток коллектора выше icm",
        rise: "перегрев больше предела",
        runaway: "тепловой разгон",
        no_loss: "потери на этой частоте не оценить",
      },
      conditionProblem: (noun, bounds, code, fallback) => {
        const want = code === "number_syntax" ? "число" : bounds;
        return `${noun}: ${want}${fallback === null ? "" : `, например ${fallback}`}.`;
      },
      noMaterial: "— (нет)",
      ringGroup: "Кольцо и феррит",
      stageGroup: "Как работает каскад",
      windingsGroup: "Обмотки",
      roomGroup: "Место на кольце",
      driveGroup: "Цепь базы и напряжения по виткам",
      partsGroup: "Детали",
      winding: "обмотка",
      windingColumn: {
        turns: "витки",
        volts: "В по виткам",
        wire: "провод, мм",
        layers: "слои",
        insulation: "изоляция",
        rdc: "R, Ом",
        fr: "Fr",
        loss: "потери, Вт",
      },
      windingName: { u: "управляющая (×2)", 1: "I", 2: "II", 3: "III" },
      words: {
        ends: { core: "насыщение сердечника", transistor: "транзистор" },
        stage: {
          runs: "близко к заданной f",
          far: "далеко от заданной f",
          stopped: "генерации нет",
          stalls: "срыв: транзистор слишком медленный",
        },
        domain: {
          yes: "да",
          drive: "нет: на пределе цепи базы",
          peak: "нет: полупериод заканчивает сердечник, пик задаёт заряд транзистора",
          switching: "нет: рассасывание и переключение занимают заметную долю",
          flux: "нет: индукция за пределами кривых потерь феррита",
        },
        fits: { yes: "да", no: "нет: отверстие закрылось" },
        heat: { settled: "установилась", runaway: "тепловой разгон", noloss: "потери не оценить" },
        data: {
          within: "в пределах кривых",
          beyond: "за пределами кривых",
          curie: "выше точки Кюри",
        },
        yes: "да",
        no: "нет",
        insu: { yes: "в норме", no: "выше пробивного" },
        ins1: { yes: "в норме", no: "выше пробивного" },
        ins2: { yes: "в норме", no: "выше пробивного" },
        ins3: { yes: "в норме", no: "выше пробивного" },
      },
      limit: (what) => `предел ${what}`,
      stageRuns: (p, far) =>
        `На ${p.material} при ${p.t} °C каскад работает на частоте ${p.fop}, это ${p.ratio} × заданной f${far ? ": далеко от неё, и детали, рассчитанные на f (C1, провода, потери), уже не те" : ""}.`,
      endsCore: (p) =>
        `Каждый полупериод заканчивается насыщением сердечника при Bop = ${p.bop}; ток намагничивания там Im = ${p.im}, а ток коллектора затем растёт до того, что обеспечивает цепь базы, h21e × ib = ${p.ipk} (icm ${p.icm}).`,
      endsTransistor: (p) =>
        `Каждый полупериод заканчивается, когда ток коллектора i1 + Im достигает того, что обеспечивает цепь базы, h21e × ib = ${p.ipk} (icm ${p.icm}), при Bop = ${p.bop} и Im = ${p.im}, раньше насыщения сердечника.`,
      initialPermeability:
        "Im посчитан по начальной проницаемости; амплитудная проницаемость силового феррита при такой индукции выше, и там, где полупериод заканчивает транзистор, настоящая Bop выше, а f_op ниже.",
      stageStalls: (share) =>
        `Генерации нет: рассасывание и переключение транзистора заняли бы ${share} полупериода, а с таким медленным транзистором каскад срывается (времена транзистора: ts и tsw).`,
      stageStopped: (i1, icm) =>
        `Генерации, по сути, нет: ток первичной обмотки i1 = ${i1} не меньше того, что обеспечивает цепь базы (icm = ${icm}).`,
      stageNoRing:
        "Выберите кольцо: работа каскада зависит от его феррита и магнитного пути. Без кольца f_b — частота, которую дают целые витки при b.",
      stageUnknown: "На этом кольце рабочей точки нет.",
      ringPlaceholder: "40/24/15",
      ringProblem:
        "Кольцо: три числа в мм, Dнар/Dвн/H или Dнар×Dвн×H, как 40/24/15, 40х24х15, К40×24×15, К16х10х4,5 или 40/24/15 мм, или имя из каталога (T 40/24/16).",
      searchPlaceholder: "К40х24, 40/24",
      ringsFound: (n, all) => `в списке колец: ${n} из ${all}`,
      ringSizes: "Кольцо: каждый размер — число больше нуля.",
      ringScale: "Кольцо: каждый размер от 0,001 до 1 000 000 мм.",
      ringOrder: "Кольцо: внутренний диаметр должен быть меньше наружного.",
      sectionDiffers: (a, section) =>
        `Отчёт, график и карта — для -a = ${a}, а не для сечения этого кольца ${section}.`,
      useSection: "Взять сечение кольца как -a",
      sectionSame: (section) =>
        `Сечение кольца ${section} и есть -a расчёта: отчёт, график и карта — на этом кольце.`,
      reportOther: (a, ring, section) =>
        `Этот отчёт — для -a = ${a}; «Что строить» — на кольце ${ring} сечением ${section}.`,
      noBuild: (what, why) => `Не построить: ${what} — ${why}.`,
      noBuildWhat: {
        u: "напряжение питания",
        b: "индукция насыщения b",
        f: "частота",
        a: "сечение сердечника",
      },
      noFitBuild: (what, why) => `Нет: ${what} — ${why}.`,
      noBuildWhy: { low: "ноль или меньше", nan: "не число" },
      fitOthers: (parts) => `Остальные: ${parts.join("; ")}.`,
      noRingNote: "Кольцо не выбрано: расчёт по -a, а для заполнения нужно кольцо.",
      aFromRing: (section) => `Сечение кольца ${section} заменяет -a.`,
      aIgnored: (section, a) =>
        `Здесь взято сечение кольца ${section}, а -a = ${a} в этой панели не учитывается. Отчёт остаётся отчётом karvesto2inv для аргументов, которые о кольце не знают.`,
      computed: (what) => `расчёт ${what}`,
      asked: (what) => `задано ${what}`,
      none: "нет значения",
      noneBecause: (why) => `нет значения: ${why}`,
      notBuilt: (what, why) => `${what} — ${why}`,
      holeCloses: "отверстие закрылось",
      hot: "температуры нет: тепловой разгон или потери на этой частоте не оценить",
      hotCells: (n) => `без температуры (тепловой разгон или потери не оценить): ${n}`,
      fillOk: { yes: (limit) => `да, не больше ${limit}`, no: (limit) => `нет, больше ${limit}` },
      fillBar: (fill, limit) => `заполнение ${fill} при пределе ${limit}`,
      mm: "мм",
      fitCount: (n, all, conditions) =>
        `${n} из ${all} колец: ${conditions.join(", ")}. Щелчок или Enter выбирает кольцо, стрелки перемещают по списку.`,
      pass: {
        limit: () => "обе проверки пройдены",
        build: () => "каскад строится и генерирует",
        hole: () => "обмотки помещаются в отверстие",
        fill: (l) => `заполнение не больше ${l.fill}`,
        insulation: () => "изоляция выдерживает",
        voltage: (l) =>
          `обмотки II и III превышают заданное напряжение не больше чем на ${l.tolerance} %`,
        runaway: () => "температура устанавливается",
        no_loss: () => "потери феррита известны на его частоте",
        stall: () => "транзистор переключается много быстрее полупериода",
        far: (l) => `частота от ${l.low} до ${l.high} × заданной f`,
        collector: () => "пиковый ток коллектора не больше icm",
        rise: (l) => `перегрев не больше ${l.rise} К`,
        reverse_base: () => "обратное напряжение базы закрытого транзистора не больше ubm",
      },
      noFitCheck: (check) => `Нет: ${check} на любом кольце.`,
      mapNeedsRing: (what) =>
        `Для цвета по величине «${what}» нужно кольцо: выберите его в разделе «Что строить».`,
      mapRingA: "С кольцом его сечение заменяет a: выберите другую величину вместо a.",
      fillOver: (limit) => `заполнение больше предела ${limit}`,
      onRing: (ring) => `на кольце ${ring}`,
      rules: [
        [
          "Кольцо.",
          "Задаётся как Dнар/Dвн/H в мм или именем из каталога на 434 кольца. Его сечение a = (Dнар − Dвн) / 2 × H / 100 см² заменяет -a: поток идёт по кольцу через этот прямоугольник. Окно π × Dвн² / 4 мм² — отверстие, через которое проходит каждый виток.",
        ],
        [
          "Целые витки.",
          "Первичная обмотка получает N1 = max(1, ⌈n1⌉) витков, не меньше расчётного, чтобы частота, которую дают целые витки при b, f_b = f × n1 / N1, не превышала заданную f. Остальные обмотки сохраняют число витков на вольт первичной с округлением вверх (решается точно, произведение против произведения), чтобы напряжение по виткам было не ниже заданного.",
        ],
        [
          "Как работает каскад.",
          "Управляющие обмотки стоят на силовом трансформаторе, и каскад генерирует сам: полупериод кончается, когда сердечник насыщается при Bsat(T) своего феррита или раньше, когда ток коллектора i1 + Im достигает того, что обеспечивает цепь базы, icm. Поэтому Bop = min(Bsat, μ0 μi N1 (icm − i1) / le), а частота f_op = f_b × b / Bop × E / u1 (вольт-секунды заданы ЭДС первичной обмотки E под нагрузкой и N1), где i1 — ток первичной обмотки по нагрузкам (см. «Нагрузки»). Округление витков вверх не удерживает индукцию ниже b, оно снижает частоту. При i1 ≥ icm генерации нет. μi — начальная проницаемость, поэтому у насыщения полупериод кончается не позже этого.",
        ],
        [
          "Нагрузки.",
          "Обмотки II и III нагружены каждая на резистор R = u / i заданных, через свои сопротивления постоянному току r; в остальном трансформатор идеален (без рассеяния). При n = N / N1: G = Σ n² / (R + r), ЭДС первичной обмотки E = (u1 − r1 × ic) / (1 + r1 × G), напряжение обмотки под нагрузкой V = n × E / (1 + r / R) (U2L, U3L) и ток I = n × E / (R + r), ток первичной обмотки i1 = E × G + ic (i1b), где ic = Nu / N1 × ib — доля цепи базы, и мощность нагрузок Σ V × I (Pout). U2ok и U3ok сравнивают напряжение под нагрузкой; КПД берётся по мощности нагрузок при T. Выпрямитель с накопительным конденсатором потребляет импульсный ток, которого эта модель не описывает.",
        ],
        [
          "Провод по плотности тока.",
          "Провод каждой обмотки — наименьший размер ряда R20 эмалированного круглого медного провода (МЭК 60317) не меньше расчётного диаметра и √(4 I / (π J)), где I — действующий ток обмотки (у каждой управляющей iu / √2: она проводит половину времени), J — предел плотности тока. Где он толще двух глубин скин-слоя на f_op, его делают из n жил наибольшего размера не больше 2δ, это n × d.",
        ],
        [
          "Обмотки на кольце.",
          "Мотаются в порядке I, две управляющие, II, III, каждая слоями по стенке отверстия, по наружному диаметру провода с эмалью; жилы лежат рядом как один виток. Слой лежит толщиной d_o по всей стенке, поэтому ему нужно отверстие не меньше 2 d_o и место хотя бы на один виток; обмотка, слою которой их нет, не помещается: отверстие закрылось. Напряжение холостого хода обмотки стоит между её началом и концом, которые на кольце лежат рядом: отмечается, где оно выше пробивного напряжения эмали.",
        ],
        [
          "Поместится ли.",
          "Медь всех обмоток (витки × π d² / 4 стандартного провода; управляющая обмотка дважды — у каждого транзистора своя), делённая на окно. Заполнение больше 0.3 отмечается: круглый провод оставляет зазоры, эмаль и изоляция занимают место, а челнок должен проходить, так что кольцо, намотанное вручную, редко вмещает больше. Предел можно изменить; заполнение, равное пределу, проходит.",
        ],
        [
          "Не перегреется ли.",
          "Потери в сердечнике — по улучшенному обобщённому уравнению Штейнмеца для треугольного потока прямоугольного напряжения (Venkatachalam и др., 2002) в диапазоне феррита, содержащем f_op; потери в меди — по сопротивлению каждой обмотки при T с коэффициентом Доуэлла по гармоникам прямоугольного тока; перегрев ΔT = (P[мВт] / A[см²])^0.833 по поверхности намотанного кольца. T — наименьшая температура выше окружающей, при которой T = Ta + ΔT, с точностью 1e-6 К (перебор с шагом, затем метод Брента); если такой нет до 200 °C (или до точки Кюри феррита, если она ниже) — тепловой разгон. Кольцо не перегревается, если перегрев в пределах.",
        ],
        [
          "Детали, которые бывают.",
          "R1/R4 и R2/R3: ближайшее по отношению значение ряда E24, потому что допуск резистора — отношение. C1: наибольшее значение ряда E12, не больше расчётного, потому что расчётное — верхняя граница.",
        ],
        [
          "Без выдуманных чисел.",
          "Правило, у которого для расчёта нет ответа (нет такого толстого провода, нет целых витков для бесконечного числа, нет детали для нуля или отрицательного значения), так и говорит.",
        ],
      ],
    },
    schematic: "Схема",
    schematicAlt: "Схема полумостового инвертора: транзисторы, цепи баз, обмотки трансформатора",
    check: {
      ok: "обе проверки пройдены",
      supply: "не пройдена проверка напряжения питания",
      current: "не пройдена проверка тока коллектора",
      none: "не построить: питание, b, f или сечение — ноль или меньше либо не число",
    },
    checkShort: { ok: "норма", supply: "питание", current: "ток", none: "не построить" },
    why: {
      supply: (u, ucm) =>
        `напряжение питания ${u} больше максимального напряжения коллектор-эмиттер ${ucm}`,
      current: (i1, icm) =>
        `ток первичной обмотки ${i1} больше максимального тока коллектора ${icm}`,
    },
    design_here: "расчёт из формы",
    clickToLoad:
      "Щелчок, касание или Enter показывает этот расчёт с кнопкой, которая переносит его в форму.",
    chartKeys:
      "Стрелки перемещают по кривой от расчёта из формы; Enter показывает точку с кнопкой, которая переносит её в форму.",
    mapKeys:
      "Стрелки перемещают по клеткам от расчёта из формы; Enter показывает клетку с кнопкой, которая переносит её в форму.",
    picked: "Выбрано",
    loadPoint: "Перенести этот расчёт в форму",
    findTitle: "Подбор конструкции",
    findIntro:
      "Расчёт в форме как требование: его входные данные, кроме b и a, которые выбирает поиск, в условиях «Конструкции», на всех кольцах каталога и всех ферритах таблицы (выбранный там феррит не учитывается), как ищет karvesto2inv-sweep -find.",
    findRank: "сначала",
    findCount: "ответов",
    findGo: "Найти",
    find: {
      busy: "Поиск по всем кольцам и ферритам…",
      found: (n) => `Найдено расчётов: ${n}.`,
      none: "Ни один вариант не удовлетворяет требованию.",
      failed: "Поиск не удался.",
      load: "Перенести",
      loadLabel: (core, material, n1) => `Перенести в форму ${core}, ${material}, N1 ${n1}`,
      columns: {
        core: "кольцо",
        material: "феррит",
        N1: "N1",
        b: "b, Гс",
        fop: "f раб., Гц",
        T: "T, °C",
        effs: "КПД",
      },
      frontTitle: "Фронт Парето: объём кольца и потери",
      frontNote: (n) =>
        `Вариантов на фронте: ${n}. Ни у одного другого варианта кольцо не больше и потери не больше, причём одно из двух меньше. Потери — в сердечнике и в меди при температуре кольца.`,
      frontKeys:
        "Стрелки перемещают по фронту; Enter показывает точку с кнопкой, которая переносит её в форму.",
      frontBusy: "Поиск фронта Парето…",
      frontNone: "Вариантов нет, а значит, нет и фронта Парето.",
      frontFailed: "Поиск фронта Парето не удался:",
      loss: "потери",
    },
    outside: (what, range) =>
      `Расчёт из формы, ${what}, лежит вне этого диапазона (${range}) и не показан.`,
    programSays: (text) => ["сообщение программы: «", text, "»"],
    // The schematic's own notes are in English: their translation stands under it.
    schematicNote:
      "Надписи схемы по-русски: каскад двухтранзисторного полумостового инвертора. VT1, VT2 — транзисторы n-p-n. Обмотки I, II, III и упр. — на одном сердечнике; точка отмечает начало обмотки. Две секции упр. намотаны встречно: один транзистор открыт, пока другой закрыт. C2 и C3 держат свою среднюю точку на U/2, так что первичная обмотка I видит половину напряжения питания. R1, R4 — база–коллектор; R2, R3 — база–эмиттер; C1 — база–коллектор, не больше значения из отчёта.",
    mapInput: "величина",
    notFinite: (n) => `бесконечных или неопределённых значений: ${n}, пропущены`,
    fix: {
      number_syntax: "Это не число. Пишите с десятичной точкой: 0.5, 1e6 или 0x1p-2.",
      out_of_range: "Слишком большое число (больше примерно 1.8e308).",
      empty: "Пусто: введите число или верните значения по умолчанию.",
      comma:
        "Запятая — десятичный знак, только когда она единственный разделитель в числе: пишите 1000.5, без разделителя тысяч.",
      thousands: (text, whole, point) =>
        `${text}: здесь запятая может разделять тысячи; пишите ${whole}${point ? ` или ${point}` : ""}.`,
    },
    plotProblem: {
      empty: (what) => `${what}: введите число`,
      number: (what) => `${what}: это не число (0.5, 1e6)`,
      same: "«от» и «до» должны различаться",
      positive: "логарифмической шкале нужны «от» и «до» больше нуля",
      count: "точек на декаду: целое число от 1",
      few: "нужны хотя бы две точки",
      many: (most) => `больше ${most} точек: возьмите шаг больше или меньше точек на декаду`,
      none: "выберите хотя бы один результат",
      design: "в форме ошибка: исправьте отмеченное поле",
      designArgs: "аргументы не приняты: сообщение программы — над отчётом",
      sameInputs: "выберите две разные входные величины",
      manyCells: (most) => `больше ${most} расчётов: возьмите меньше точек`,
    },
    status: {
      report: (what) => `Отчёт обновлён: ${what}.`,
      error: (option) => `Значение ${option} не принято.`,
      failed: "Программа отвергла аргументы.",
      other: "Программа вывела текст вместо отчёта.",
    },
  },
};

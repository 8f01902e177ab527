// The layout of the page's scripts (web/*.js, web/*.mjs, web/tests/*.js): prettier's own, with
// lines of up to 100 columns as in the C++ (.clang-format). README says how to apply it; the
// suite's page_format checks it.
export default {
  printWidth: 100,
};

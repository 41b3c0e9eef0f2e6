#pragma once

// The test classes of the colour picker, run one after the other by main().
int runColorConverterTests(int argc, char **argv);
int runPickerDialogTests(int argc, char **argv);

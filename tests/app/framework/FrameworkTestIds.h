#pragma once

// Dialog templates of the framework tests (the program's own use 100 to 128).
#define IDD_TEST_DIALOG 200
#define IDD_TEST_VISIBLE 201
#define IDD_TEST_MISSING 299

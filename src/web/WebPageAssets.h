#pragma once

// The page's own script and style, compiled in from src/web/page.
extern const char kSurprisePageScript[];
extern const char kSurprisePageStyle[];

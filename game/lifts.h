// Moving platforms.
#pragma once

void HandleLifts();

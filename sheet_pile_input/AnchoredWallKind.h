#pragma once
// Plugs the anchored-wall window into the shell's commands (Open, the
// toolbar's 土圧/矢板, closing, the checks before a run).

void InstallAnchoredWallKind();

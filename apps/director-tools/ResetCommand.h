#pragma once

// `director-tools reset-progress`: start the story of a save again from its beginning, as the closing
// credits do, keeping coins, room items, achievements, the gallery, documents and card backs. Lists the
// keys it would clear and asks before writing (unless `assumeYes`); then says what it cleared.
int ResetSaveProgress(bool assumeYes);

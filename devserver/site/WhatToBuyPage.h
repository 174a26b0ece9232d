#pragma once

class DevHttp;
class DevWorld;

// The site's what-to-buy page, "Recommend/index": its chosen funds and the guaranteed funds from the world, and its
// tiles, each recording its event and opening the page it names: the riskiest funds ranked ("Recommend/rank?risk=
// high"), the steadier ones ("…risk=middle"), the newest funds ("Recommend/newfund"), the investment themes
// ("Recommend/theme") and the guaranteed funds ("Recommend/guaranteed").
void installWhatToBuyPages(DevHttp &server, DevWorld &world);

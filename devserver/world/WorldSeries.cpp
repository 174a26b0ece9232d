#include "devserver/world/WorldSeries.h"

#include "devserver/world/IndexSeries.h"

WorldSeries::WorldSeries(const DevWorld &world, quint64 generation)
    : generation(generation)
    , prices(world)
    , index(IndexSeries::closes(world, IndexSeries::Csi300)) {}

/*
 * Runs path searches on a worker thread and publishes their results when Deliver is called.
 * StartPath snapshots the world around both points and puts the job in two lists: _queue, shared
 * with the worker under the mutex, and _pending, which is used without a lock, so StartPath,
 * Cancel and Deliver must be called from one thread. Deliver runs jobs still queued itself and
 * waits for those the worker took, so each pending path is settled when it returns.
 */
#include "engine/services/paths/VoxelPathFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace vg {

namespace {
// Only for points already known to lie inside the searchable world.
Vector3Int Floor(Vector3 p) {
    // Rounds towards negative infinity, so -0.5 falls in cell -1 where a plain cast would give 0.
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
            static_cast<int>(std::floor(p.z))};
}
bool Searchable(Vector3 p) {
    constexpr auto limit = static_cast<float>(VoxelPathFinder::SearchableExtent);
    // Written so that NaN fails too.
    return std::fabs(p.x) <= limit && std::fabs(p.y) <= limit && std::fabs(p.z) <= limit;
}
}  // namespace

VoxelPathFinder::VoxelPathFinder(VoxelPathSettings settings) : _settings(settings) {}

VoxelPathFinder::~VoxelPathFinder() {
    {
        // Setting the flag under the lock keeps the worker from missing it between its check and
        // its wait. Queued jobs are flagged so that they drain without a search; one already taken
        // is not in the queue, and the join waits for it.
        std::lock_guard lock(_mutex);
        _stopping = true;
        for (auto& job : _queue)
            job->cancelled = true;
    }
    _wake.notify_all();
    if (_worker.joinable())
        _worker.join();
}

std::shared_ptr<VoxelPath> VoxelPathFinder::StartPath(const IVoxelWorld& world, Vector3 start, Vector3 end) {
    // Points the search cannot reach (non-finite, or beyond the searchable world) fail at once:
    // there is nothing to copy or search, and nothing to wait a frame for.
    if (!Searchable(start) || !Searchable(end))
        return Failed();
    // The range check above has to come first: casting a float that does not fit an int is
    // undefined.
    Vector3Int a = Floor(start), b = Floor(end);
    Vector3Int margin(_settings.horizontalMargin, _settings.verticalMargin, _settings.horizontalMargin);
    Vector3Int lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    Vector3Int hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    // Both ends count, hence the extra one: x from 0 to 10 with a margin of 4 spans 10 + 8 + 1 =
    // 19 cells.
    Vector3Int size = hi - lo + margin * 2 + Vector3Int(1, 1, 1);
    // Starting from a double keeps the whole product out of int arithmetic, where a long request
    // could overflow.
    double cells = static_cast<double>(size.x) * size.y * size.z;
    if (cells > static_cast<double>(_settings.maxSnapshotCells)) {
        Log::Info("Path request spans too many cells: {0}", static_cast<long long>(cells));
        return Failed();
    }
    auto path = std::make_shared<VoxelPath>();
    auto job = std::make_shared<Job>();
    job->path = path;
    job->start = start;
    job->end = end;
    // Taken here on the caller's thread, so the worker searches the snapshot and never touches the
    // live world.
    job->snapshot = world.Snapshot(lo - margin, hi + margin);
    _pending.push_back({job, job->result.get_future()});
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
        // The thread starts with the first request; a finder that is never used has none to join.
        if (!_worker.joinable())
            _worker = std::thread([this] { Work(); });
    }
    _wake.notify_one();
    return path;
}

// Such a path never enters _pending, so Deliver does not touch it and Cancel ignores it.
std::shared_ptr<VoxelPath> VoxelPathFinder::Failed() {
    auto path = std::make_shared<VoxelPath>();
    path->_state = PathState::Error;
    return path;
}

void VoxelPathFinder::Cancel(const std::shared_ptr<VoxelPath>& path) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const PendingJob& p) { return p.job->path == path; });
    if (it == _pending.end())
        return;
    // Without its pending entry the path is not filled in, even if the search had already
    // finished.
    it->job->cancelled = true;
    _pending.erase(it);  // the worker still holds the job and drops it when it gets there
}

void VoxelPathFinder::Deliver() {
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        // Removal from the queue decides who runs a job, so it runs once. If the worker got it
        // first, get blocks until the result is there. _mainSearch is separate from the worker's
        // own search object, as both may be busy at once.
        VoxelSearchResult result = TryTake(p.job) ? Run(*p.job, _mainSearch) : p.result.get();
        VoxelPath& path = *p.job->path;
        switch (result.outcome) {
            case VoxelSearchOutcome::Found:
                path._state = PathState::Complete;
                break;
            case VoxelSearchOutcome::Partial:
                path._state = PathState::Partial;
                break;
            case VoxelSearchOutcome::GaveUp:
                Log::Info("Path search gave up after {0} expanded nodes", result.expanded);
                path._state = PathState::Error;
                break;
            default:
                path._state = PathState::Error;
                break;
        }
        path._points.clear();
        // Cell (3, 5, -2) becomes (3.5, 5, -1.5): centred across, with y at the cell's bottom
        // where the feet are.
        for (Vector3Int c : result.cells)
            path._points.emplace_back(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y),
                                      static_cast<float>(c.z) + 0.5f);
    }
}

bool VoxelPathFinder::TryTake(const std::shared_ptr<Job>& job) {
    std::lock_guard lock(_mutex);
    auto it = std::find(_queue.begin(), _queue.end(), job);
    if (it == _queue.end())
        return false;
    _queue.erase(it);
    return true;
}

VoxelSearchResult VoxelPathFinder::Run(Job& job, VoxelSearch& search) const {
    VoxelSearchResult result;
    // Catches jobs cancelled while they waited; the flag also goes to Find for those cancelled
    // later.
    if (job.cancelled) {
        result.outcome = VoxelSearchOutcome::Cancelled;
    } else if (job.snapshot.CellCount() > 0) {
        // The requested points may lie in a cell nobody can stand in, so the search runs between
        // walkable cells; if either end has none, it is skipped.
        auto start = VoxelSearch::NearestWalkable(job.snapshot, job.start);
        auto goal = VoxelSearch::NearestWalkable(job.snapshot, job.end);
        if (start && goal)
            result = search.Find(job.snapshot, *start, *goal, _settings.maxExpandedNodes, &job.cancelled);
    }
    job.snapshot =
        VoxelSnapshot();  // let go of the copy (and shared chunks) before the frame collects the result
    return result;
}

void VoxelPathFinder::Work() {
    VoxelSearch search;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            // An empty queue after the wait means stopping. Jobs still queued are worked off
            // first, so each of their promises gets a value.
            if (_queue.empty())
                return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // The lock is released by now, so new requests and TryTake do not wait for a search.
        job->result.set_value(Run(*job, search));
    }
}

}  // namespace vg

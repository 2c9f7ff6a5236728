// Path requests over a voxel world, searched on a worker thread and delivered on the main thread
// at the start of the next frame, so a seeded run gets the same paths in the same frames however
// fast the worker is.
//
// Thread safety: the world is read only on the main thread, when the request is made, into a
// snapshot of the cells around start and goal; the worker searches that snapshot and nothing else.
// A block placed or broken later is seen by the next request. Paths are written only on the main
// thread, so components read them without locks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/IVoxelWorld.h"
#include "engine/services/paths/VoxelPath.h"
#include "engine/services/paths/VoxelSearch.h"
#include "engine/time/FrameLoop.h"

namespace vg {

struct VoxelPathSettings {
    // A search that expands this many cells without reaching the goal gives up with an error.
    int maxExpandedNodes = 100000;
    // Cells of world copied around the box of start and goal.
    int horizontalMargin = 32;
    int verticalMargin = 16;
    // Requests whose copy would be larger fail at once (start and goal a world apart).
    size_t maxSnapshotCells = size_t{1} << 24;
};

class VoxelPathFinder final : public IFrameSystem {
public:
    // Points farther than this from the origin on any axis lie outside the world the finder
    // searches: every cell there still has a float centre, and the search box stays far inside int.
    static constexpr int SearchableExtent = 1 << 22;

    explicit VoxelPathFinder(VoxelPathSettings settings = {});
    ~VoxelPathFinder() override;
    VoxelPathFinder(const VoxelPathFinder&) = delete;
    VoxelPathFinder& operator=(const VoxelPathFinder&) = delete;

    // Main thread. The world is read before this returns and not kept. A request with a point that
    // is not finite or lies outside SearchableExtent, or whose copy would exceed maxSnapshotCells,
    // returns an error path at once.
    std::shared_ptr<VoxelPath> StartPath(const IVoxelWorld& world, Vector3 start, Vector3 end);
    // The path is never filled; the search stops soon if it is running.
    void Cancel(const std::shared_ptr<VoxelPath>& path);
    // Waits for every request made so far and fills its path; the frame loop calls it.
    void Deliver();
    size_t Pending() const { return _pending.size(); }
    // A path that is an error already, for requests that cannot be made.
    static std::shared_ptr<VoxelPath> Failed();
    const VoxelPathSettings& Settings() const { return _settings; }

    void BeginFrame(float) override { Deliver(); }

private:
    struct Job {
        VoxelSnapshot snapshot;
        Vector3 start, end;
        std::shared_ptr<VoxelPath> path;
        std::atomic<bool> cancelled{false};
        std::promise<VoxelSearchResult> result;
    };
    struct PendingJob {
        std::shared_ptr<Job> job;
        std::future<VoxelSearchResult> result;
    };

    void Work();
    // The search of one job, on whichever thread runs it; lets go of the job's snapshot.
    VoxelSearchResult Run(Job& job, VoxelSearch& search) const;
    // Takes the job off the queue if the worker has not started it.
    bool TryTake(const std::shared_ptr<Job>& job);

    VoxelPathSettings _settings;
    std::vector<PendingJob> _pending;  // main thread only
    // A job the worker has not reached by delivery is searched here rather than waited for: the
    // same answer, without the wait for a busy machine to schedule the worker.
    VoxelSearch _mainSearch;  // main thread only

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    bool _stopping = false;
    std::thread _worker;  // started with the first request
};

}  // namespace vg

# Run with cmake -P. Makes the rigs and data in OUT the same as those in SOURCE, and leaves unchanged files untouched.
# GENERATED names a file there that has no source and is to stay.
file(GLOB_RECURSE wanted RELATIVE ${SOURCE} ${SOURCE}/rigs/* ${SOURCE}/data/*)
file(GLOB_RECURSE stale RELATIVE ${OUT} ${OUT}/rigs/* ${OUT}/data/*)
list(REMOVE_ITEM stale ${wanted} ${GENERATED})
foreach(name ${stale})
    file(REMOVE ${OUT}/${name})
endforeach()
foreach(name ${wanted})
    configure_file(${SOURCE}/${name} ${OUT}/${name} COPYONLY)
endforeach()

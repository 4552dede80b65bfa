add_dependencies(${target} client)
